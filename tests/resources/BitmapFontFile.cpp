/*
 * Reads a text .fnt font description line by line into a BitmapFontFile, where each line's first
 * word picks the record kind and fields() splits the rest into key=value pairs. number() turns a
 * required field into an int or throws, and load() catches any throw from a line and reports it
 * with the file and line number. That early return leaves the font only partly filled. lineWidth()
 * later sums xadvance over the glyphs that load() stored.
 */
#include "BitmapFontFile.h"

#include <fstream>
#include <sstream>

namespace {

// key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    // Scanning starts at the first space, so the leading tag word is never taken as a key; a line
    // with no space yields no fields.
    std::string::size_type i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        auto eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        std::string value;
        // A quoted value may hold spaces; if the closing quote is missing, the value runs to the
        // line's end and i becomes npos, which ends the loop.
        if (eq + 1 < line.size() && line[eq + 1] == '"') {
            auto close = line.find('"', eq + 2);
            value = line.substr(eq + 2, close - eq - 2);
            i = close == std::string::npos ? close : close + 1;
        } else {
            // An unquoted value ends at the next space; at the end of the line this is npos, so
            // substr takes the rest and the loop stops.
            auto end = line.find(' ', eq);
            value = line.substr(eq + 1, end - eq - 1);
            i = end;
        }
        // A repeated key keeps its last value.
        out[key] = value;
    }
    return out;
}

int number(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    if (it == f.end()) throw std::runtime_error(std::string("missing ") + key);
    // std::stoi throws on text with no leading number and on overflow, and stops at the first
    // non-digit, so "12px" reads as 12.
    return std::stoi(it->second);
}

}  // namespace

BitmapFontFile BitmapFontFile::load(const std::string& file, std::string& error) {
    BitmapFontFile font;
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return font;
    }
    std::string line;
    bool haveCommon = false;
    for (int n = 1; std::getline(in, line); ++n) {
        std::string tag = line.substr(0, line.find(' '));
        try {
            auto f = fields(line);
            if (tag == "common") {
                font.lineHeight = number(f, "lineHeight");
                font.base = number(f, "base");
                font.pageWidth = number(f, "scaleW");
                font.pageHeight = number(f, "scaleH");
                haveCommon = true;
            } else if (tag == "page") {
                // f.at throws std::out_of_range when the page has no file field, which turns into
                // a line error below; a repeated id replaces the earlier file.
                font.pages[number(f, "id")] = f.at("file");
            } else if (tag == "char") {
                BitmapGlyph g{number(f, "x"),        number(f, "y"),       number(f, "width"),
                              number(f, "height"),   number(f, "xoffset"), number(f, "yoffset"),
                              number(f, "xadvance"), number(f, "page")};
                font.glyphs[number(f, "id")] = g;
            }
        } catch (const std::exception& e) {
            error = file + ":" + std::to_string(n) + ": " + e.what();
            return font;
        }
    }
    // These whole-file checks run only when every line parsed; a page line alone, with no common
    // line, still fails.
    if (!haveCommon)
        error = file + ": no common line";
    else if (font.pages.empty())
        error = file + ": no page";
    else
        error.clear();
    return font;
}

int BitmapFontFile::lineWidth(const std::string& line) const {
    int width = 0;
    for (unsigned char c : line) {
        // Iterating as unsigned char makes bytes 128–255 look up codes 128–255 instead of negative
        // ids; "Ab" with xadvance 10 and 8 gives 18.
        auto it = glyphs.find(c);
        if (it != glyphs.end()) width += it->second.xadvance;
    }
    return width;
}
