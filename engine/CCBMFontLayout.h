#pragma once

#include <string>
#include <vector>

#include "CCBMFontConfiguration.h"

namespace cocos2d {

// Places the glyphs of a text in the label's own space (y up, origin lower
// left): lines centred on the widest, each lineHeight below the previous one.
class CCBMFontLayout {
  public:
    struct Quad {
        const CCBMFontGlyph* glyph;
        float x, y;  // lower left corner of the glyph's cell
    };

    // A positive width wraps at blanks; a word wider than it stays whole.
    CCBMFontLayout(CCBMFontConfiguration* font, const std::string& text, float width);

    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    const std::vector<Quad>& getQuads() const { return m_quads; }
    // The lines after wrapping, as code points (blanks at breaks dropped).
    const std::vector<std::u32string>& getLines() const { return m_lines; }

  private:
    float advanceOf(const std::u32string& line) const;
    void wrap(const std::u32string& paragraph, float width);

    CCBMFontConfiguration* m_font;
    std::vector<std::u32string> m_lines;
    std::vector<Quad> m_quads;
    float m_width = 0;
    float m_height = 0;
};

}  // namespace cocos2d
