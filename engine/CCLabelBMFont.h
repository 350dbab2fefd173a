#pragma once

#include <string>
#include <vector>

#include "CCSpriteBatchNode.h"

namespace cocos2d {

class CCBMFontConfiguration;
class CCTexture2D;

// Text in a bitmap font (.fnt in the BMFont text format with its page
// pictures). Lines ("\n", or wrapping at blanks when a width is given) are
// centred on each other, lineHeight apart. The content size is that of the
// laid-out text and the anchor its centre, so it sizes and scales like a
// sprite. Colour and opacity apply to the whole text. The glyphs are sprite
// children drawn as one batch.
class CCLabelBMFont : public CCSpriteBatchNode {
  public:
    // When the font or one of its pictures is missing or broken: one line on
    // stderr naming the file, and a label that keeps its text but shows
    // nothing and has no size and no texture.
    static CCLabelBMFont* create(const char* text, const char* fntFile);
    // A positive width wraps lines at blanks; a longer word stays whole.
    static CCLabelBMFont* create(const char* text, const char* fntFile, float width);
    bool initWithString(const char* text, const char* fntFile, float width);

    void setString(const char* text);
    const char* getString() const { return m_text.c_str(); }

  protected:
    void displayedColorOrOpacityChanged() override;

  private:
    void layOut();
    void tintGlyphs();

    CCBMFontConfiguration* m_font = nullptr;  // shared, lives for the process
    std::vector<CCTexture2D*> m_pages;        // held by the texture cache
    std::string m_text;
    float m_width = 0;
};

}  // namespace cocos2d
