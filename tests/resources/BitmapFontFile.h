#pragma once

#include <map>
#include <string>

// The parts of a text .fnt file that the resource test checks.
struct BitmapGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0, page = 0;
};

class BitmapFontFile {
  public:
    // Empty error on success; otherwise what is wrong, naming the file.
    static BitmapFontFile load(const std::string& file, std::string& error);

    // Pen travel of one line of text; unknown characters count nothing.
    int lineWidth(const std::string& line) const;

    int lineHeight = 0;
    int base = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    std::map<int, std::string> pages;   // id -> file relative to the .fnt
    std::map<int, BitmapGlyph> glyphs;  // character code -> glyph
};
