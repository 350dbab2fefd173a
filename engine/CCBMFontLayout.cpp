/*
 * Lays out UTF-8 text in a bitmap font. The constructor decodes the text to code points, splits it
 * at newlines and word-wraps each paragraph to the given width. It then centres every line inside
 * the widest one and emits one quad per visible glyph. advanceOf measures a line the same way the
 * placement loop moves the pen, so wrapping and centring agree with where glyphs land.
 */
#include "CCBMFontLayout.h"

#include <algorithm>

namespace cocos2d {

namespace {

// Malformed bytes become U+FFFD, which no font has, so they are reported.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the number of continuation bytes; a stray continuation byte or an
        // invalid lead gives -1.
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xE  ? 2
                    : (c >> 3) == 0x1E ? 3
                                       : -1;
        // A sequence cut off by the end of the text also becomes U+FFFD.
        if (extra < 0 || i + extra >= n) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Example: é is C3 A9. C3 has one extra byte and keeps its low five bits, 0x03, and (0x03
        // << 6) | 0x29 gives U+00E9.
        char32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : 0xFFFD);
        // On a bad continuation only the lead byte is consumed, so the bytes after it are decoded
        // afresh.
        i += valid ? extra + 1 : 1;
    }
    return out;
}

}  // namespace

CCBMFontLayout::CCBMFontLayout(CCBMFontConfiguration* font, const std::string& text, float width)
    : m_font(font) {
    std::u32string all = decodeUtf8(text);
    // Empty text leaves no lines and no quads.
    if (all.empty()) return;
    size_t start = 0;
    while (true) {
        size_t end = all.find(U'\n', start);
        wrap(all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start),
             width);
        if (end == std::u32string::npos) break;
        start = end + 1;
    }

    std::vector<float> advances;
    for (const std::u32string& line : m_lines) {
        advances.push_back(advanceOf(line));
        m_width = std::max(m_width, advances.back());
    }
    const float lineHeight = static_cast<float>(m_font->getLineHeight());
    m_height = lineHeight * m_lines.size();

    for (size_t l = 0; l < m_lines.size(); ++l) {
        // Example: a widest line of 100 and this line at 60 give a left margin of 20.
        float pen = (m_width - advances[l]) / 2;
        const float top = m_height - lineHeight * l;
        char32_t previous = 0;
        for (char32_t code : m_lines[l]) {
            const CCBMFontGlyph* g = m_font->glyph(code);
            if (!g) {
                // Missing glyphs are skipped without breaking kerning: previous stays the last
                // drawn character, as in advanceOf.
                m_font->reportMissingGlyph(code);
                continue;
            }
            if (previous) pen += m_font->kerning(previous, code);
            // Zero-sized glyphs such as a space only move the pen.
            if (g->width > 0 && g->height > 0) {
                m_quads.push_back({g, pen + g->xoffset, top - g->yoffset - g->height});
            }
            pen += g->xadvance;
            previous = code;
        }
    }
}

float CCBMFontLayout::advanceOf(const std::u32string& line) const {
    float pen = 0;
    char32_t previous = 0;
    for (char32_t code : line) {
        const CCBMFontGlyph* g = m_font->glyph(code);
        if (!g) continue;
        if (previous) pen += m_font->kerning(previous, code);
        pen += g->xadvance;
        previous = code;
    }
    return pen;
}

void CCBMFontLayout::wrap(const std::u32string& paragraph, float width) {
    // A zero or negative width turns wrapping off.
    if (width <= 0) {
        m_lines.push_back(paragraph);
        return;
    }
    std::u32string line;
    bool first = true;
    size_t start = 0;
    while (true) {
        // Words are split at single spaces, so two spaces in a row give an empty word, and both
        // spaces stay in the line.
        size_t blank = paragraph.find(U' ', start);
        std::u32string word = paragraph.substr(
            start, blank == std::u32string::npos ? std::u32string::npos : blank - start);
        if (first) {
            line = word;
            first = false;
        } else {
            std::u32string longer = line + U' ' + word;
            // Greedy fill. With a 50-pixel width, "ab" and "cd" at 30 each and a 5-pixel space
            // measure 65 together, so "cd" starts a new line. A word wider than the width gets a
            // line of its own and is never split, and an empty line never breaks.
            if (!line.empty() && advanceOf(longer) > width) {
                m_lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        if (blank == std::u32string::npos) break;
        start = blank + 1;
    }
    m_lines.push_back(line);
}

}  // namespace cocos2d
