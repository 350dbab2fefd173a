#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCBMFontConfiguration.h"
#include "CCBMFontLayout.h"

using cocos2d::CCBMFontConfiguration;
using cocos2d::CCBMFontLayout;

namespace {

// Fixture font: line height 10; A advances 7 (6x8 cell, 2 below the top),
// B advances 5 (4x8, 1 right), W advances 9, blank 3; A then B kerns by -1.
CCBMFontConfiguration* tinyFont() {
    std::string here = __FILE__;
    std::string path = here.substr(0, here.rfind('/') + 1) + "fixtures/tiny.fnt";
    return CCBMFontConfiguration::configurationForFile(path.c_str());
}

std::vector<std::string> narrow(const std::vector<std::u32string>& lines) {
    std::vector<std::string> out;
    for (const std::u32string& line : lines) out.emplace_back(line.begin(), line.end());
    return out;
}

}  // namespace

TEST(CCBMFontLayout, SizeAndLinesFollowTheText) {
    struct Case {
        const char* text;
        float width;
        float expectWidth, expectHeight;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", 0, 0, 0, {}},
        {"A", 0, 7, 10, {"A"}},
        {"AB", 0, 11, 10, {"AB"}},          // kerning included
        {"A\nBB", 0, 10, 20, {"A", "BB"}},  // widest line sets the width
        {"\n", 0, 0, 20, {"", ""}},
        {"AA AA", 0, 31, 10, {"AA AA"}},      // no width: no wrapping
        {"AA AA", 16, 14, 20, {"AA", "AA"}},  // blank at the break dropped
        {"AA AA", 31, 31, 10, {"AA AA"}},     // exactly fits
        {"WWW A", 10, 27, 20, {"WWW", "A"}},  // a longer word stays whole
        {"A B\nA A", 8, 7, 40, {"A", "B", "A", "A"}},
        {"AxA", 0, 14, 10, {"AxA"}},  // unknown characters take no room
    };
    for (const Case& c : cases) {
        CCBMFontLayout layout(tinyFont(), c.text, c.width);
        EXPECT_FLOAT_EQ(layout.getWidth(), c.expectWidth) << c.text << " / " << c.width;
        EXPECT_FLOAT_EQ(layout.getHeight(), c.expectHeight) << c.text << " / " << c.width;
        EXPECT_EQ(narrow(layout.getLines()), c.lines) << c.text << " / " << c.width;
    }
}

TEST(CCBMFontLayout, GlyphsSitOnTheirLinesAndShorterLinesAreCentred) {
    CCBMFontLayout layout(tinyFont(), "A B\nB", 0);
    // Line 1 "A B" is 7 + 3 + 5 = 15 wide, line 2 "B" 5 wide, so it starts at 5.
    const auto& quads = layout.getQuads();
    ASSERT_EQ(quads.size(), 3u);  // the blank has no cell
    EXPECT_EQ(quads[0].glyph, tinyFont()->glyph('A'));
    EXPECT_FLOAT_EQ(quads[0].x, 0);
    EXPECT_FLOAT_EQ(quads[0].y, 20 - 2 - 8);
    EXPECT_FLOAT_EQ(quads[1].x, 10 + 1);
    EXPECT_FLOAT_EQ(quads[1].y, 10);
    EXPECT_FLOAT_EQ(quads[2].x, 5 + 1);
    EXPECT_FLOAT_EQ(quads[2].y, 0);
}

TEST(CCBMFontLayout, KerningMovesTheFollowingGlyph) {
    CCBMFontLayout layout(tinyFont(), "AB", 0);
    ASSERT_EQ(layout.getQuads().size(), 2u);
    EXPECT_FLOAT_EQ(layout.getQuads()[1].x, 7 - 1 + 1);
}
