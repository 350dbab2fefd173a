/*
 * Tests the bitmap-font configuration reader. It reads a fixture font through configurationForFile
 * and checks its metrics, glyphs, kerning, pages and the object returned for repeat and missing
 * files. It also feeds parse inline text, which must return false with an error naming the faulty
 * line or rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "CCBMFontConfiguration.h"

using cocos2d::CCBMFontConfiguration;

namespace {

// Builds the path of a named file in the fixtures folder beside this source file, found from
// __FILE__.
std::string fixture(const char* name) {
    std::string here = __FILE__;
    return here.substr(0, here.rfind('/') + 1) + "fixtures/" + name;
}

}  // namespace

TEST(CCBMFontConfiguration, ReadsMetricsGlyphsKerningAndPagesBesideTheFont) {
    CCBMFontConfiguration* font =
        CCBMFontConfiguration::configurationForFile(fixture("tiny.fnt").c_str());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getLineHeight(), 10);
    ASSERT_EQ(font->getPages().size(), 1u);
    // The page file is given as a path in the font's own folder.
    EXPECT_EQ(font->getPages()[0], fixture("tiny.png"));
    const cocos2d::CCBMFontGlyph* b = font->glyph('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 8);
    EXPECT_EQ(b->width, 4);
    EXPECT_EQ(b->height, 8);
    EXPECT_EQ(b->xoffset, 1);
    EXPECT_EQ(b->yoffset, 2);
    EXPECT_EQ(b->xadvance, 5);
    EXPECT_EQ(font->glyph('z'), nullptr);
    // Kerning depends on order: only A followed by B is listed, and any other pair gives 0.
    EXPECT_EQ(font->kerning('A', 'B'), -1);
    EXPECT_EQ(font->kerning('B', 'A'), 0);
    // A second call for the same file returns the same object.
    EXPECT_EQ(CCBMFontConfiguration::configurationForFile(fixture("tiny.fnt").c_str()), font);
}

TEST(CCBMFontConfiguration, MissingFileGivesNull) {
    // Both a missing path and a null path give null.
    EXPECT_EQ(CCBMFontConfiguration::configurationForFile("/nonexistent/font.fnt"), nullptr);
    EXPECT_EQ(CCBMFontConfiguration::configurationForFile(nullptr), nullptr);
}

TEST(CCBMFontConfiguration, RejectsBrokenFilesWithTheFaultyLine) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Line numbers count from 1. lineHeight must be a positive number that fits, and 257 pages is
    // refused. Each page id must lie within the declared count, every declared page needs a file,
    // and a glyph's page must be one of them.
    const Case cases[] = {
        {"info face=\"x\"\n", "no common line"},
        {"common lineHeight=0 pages=1\npage id=0 file=\"a.png\"\n", "line 1: lineHeight"},
        {"common lineHeight=ten pages=1\n", "line 1: lineHeight"},
        {"common lineHeight=99999999999 pages=1\n", "line 1: lineHeight"},
        {"common lineHeight=10 pages=257\n", "line 1: pages"},
        {"common lineHeight=10 pages=99999999999\n", "line 1: pages"},
        {"common lineHeight=10 pages=1\npage id=1 file=\"a.png\"\n", "line 2: page id"},
        {"common lineHeight=10 pages=2\npage id=0 file=\"a.png\"\n", "a page has no file"},
        {"common lineHeight=10 pages=1\npage id=0 file=\"a.png\"\nchar id=65 width=x\n",
         "line 3: bad char"},
        {"common lineHeight=10 pages=1\npage id=0 file=\"a.png\"\nchar id=65 page=3\n",
         "outside the font's pages"},
        {"common lineHeight=10 pages=1\npage id=0 file=\"a.png\"\nkerning first=65\n",
         "line 3: bad kerning"},
    };
    for (const Case& c : cases) {
        CCBMFontConfiguration font;
        std::string error;
        EXPECT_FALSE(font.parse(c.text, &error)) << c.text;
        // Only part of the message is matched, so the words around the fault may change.
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " gave: " << error;
    }
}

// Carriage returns end lines like newlines, and quoted values keep their blanks. The page name
// parsed from text stays exactly as written.
TEST(CCBMFontConfiguration, AcceptsQuotedNamesWithBlanksAndWindowsLineEnds) {
    CCBMFontConfiguration font;
    std::string error;
    ASSERT_TRUE(
        font.parse("info face=\"My Font\" size=3\r\ncommon lineHeight=12 pages=1\r\n"
                   "page id=0 file=\"my page.png\"\r\nchar id=48 xadvance=4\r\n",
                   &error))
        << error;
    EXPECT_EQ(font.getLineHeight(), 12);
    EXPECT_EQ(font.getPages()[0], "my page.png");
    ASSERT_NE(font.glyph('0'), nullptr);
    EXPECT_EQ(font.glyph('0')->xadvance, 4);
}
