#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cocos2d {

// One character of a bitmap font: its cell on a page picture (pixels, origin
// top left) and how it sits on the line.
struct CCBMFontGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

// A font in the BMFont text format (.fnt): common line metrics, page pictures
// and glyphs with kerning.
class CCBMFontConfiguration {
  public:
    // Parsed once per resolved path and kept for the process; null when the
    // file is missing or broken, named in one line the first time only.
    static CCBMFontConfiguration* configurationForFile(const char* fntFile);

    // Parses .fnt text; on failure returns false and describes the first fault.
    bool parse(const std::string& text, std::string* error);

    int getLineHeight() const { return m_lineHeight; }
    // Page picture names as written in the file (relative to the .fnt's folder).
    const std::vector<std::string>& getPages() const { return m_pages; }
    const CCBMFontGlyph* glyph(unsigned int code) const;
    int kerning(unsigned int first, unsigned int second) const;

    // Reports a character without glyph once per font, so a label that is set
    // every frame does not flood the log.
    void reportMissingGlyph(unsigned int code);

  private:
    std::string m_path;
    int m_lineHeight = 0;
    std::vector<std::string> m_pages;
    std::map<unsigned int, CCBMFontGlyph> m_glyphs;
    std::map<std::pair<unsigned int, unsigned int>, int> m_kernings;
    std::vector<unsigned int> m_reported;
};

}  // namespace cocos2d
