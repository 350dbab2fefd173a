/*
 * Tests bitmap-font labels built from a small fixture font: the size and centre anchor of laid-out
 * text, wrapping by width, drawing of each glyph's cell, colour and opacity over the whole text,
 * and what happens when the font or its page picture cannot be loaded. The fixture's label helper
 * builds a label from the fixture font with an optional wrap width. showAB scales "AB" on the test
 * layer and steps one frame. Tests that read pixels must call it first, so that what pixelAt
 * samples has been drawn.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::ColorNear;
using ztk_test::EngineHarness;
using namespace ztk_test::colors;

namespace {

// Fixture font (line height 10): A is a red 6x8 cell 2 below the line top
// advancing 7, B a green 4x8 cell 1 to the right advancing 5; A then B
// kerns by -1; a blank advances 3.
std::string tinyFont() {
    // The fixture is looked up beside this source file, so it is found from any working directory;
    // if the path held no slash, rfind would give npos, npos + 1 wraps to 0, and the result would
    // be the relative "fixtures/tiny.fnt".
    std::string here = __FILE__;
    return here.substr(0, here.rfind('/') + 1) + "fixtures/tiny.fnt";
}

class CCLabelBMFontTest : public ztk_test::LayerTest {
  protected:
    CCLabelBMFont* label(const char* text, float width = 0) {
        // A width of 0 means no wrapping, as the unwrapped case in WidthWrapsAtBlanksOnly shows;
        // EXPECT_NE records a null label but does not stop the test.
        CCLabelBMFont* l = CCLabelBMFont::create(text, tinyFont().c_str(), width);
        EXPECT_NE(l, nullptr);
        return l;
    }

    // "AB" four times enlarged with its centre at (500, 300): the label spans
    // (478, 280) to (522, 320); A's cell centre lands at (490, 296), B's at
    // (514, 296), and (490, 316) lies above A's cell.
    CCLabelBMFont* showAB() {
        CCLabelBMFont* ab = label("AB");
        ab->setScale(4);
        ab->setPosition(ccp(500, 300));
        m_layer->addChild(ab);
        EngineHarness::stepFrame();
        return ab;
    }
};

}  // namespace

TEST_F(CCLabelBMFontTest, SizeIsThatOfTheLaidOutTextAroundItsCentre) {
    CCLabelBMFont* l = label("A\nBB");
    // Width is the widest line's sum of advances: "BB" gives 5 + 5 = 10, which beats A's 7. Two
    // lines of height 10 give 20.
    EXPECT_EQ(l->getContentSize(), CCSize(10, 20));
    EXPECT_EQ(l->getAnchorPoint(), ccp(0.5f, 0.5f));
    l->setPosition(ccp(100, 100));
    l->setScale(2);
    CCRect box = l->boundingBox();
    // Scaling by 2 about the centre anchor doubles the half-size to 10 by 20, so the box starts at
    // (100 - 10, 100 - 20).
    EXPECT_EQ(box.origin, ccp(90, 80));
    EXPECT_EQ(box.size, CCSize(20, 40));

    l->setString("AB");
    EXPECT_STREQ(l->getString(), "AB");
    // A's advance of 7 plus B's 5, less the kerning of 1, gives 11; one line is 10 high.
    EXPECT_EQ(l->getContentSize(), CCSize(11, 10));
    // The anchor stays at the centre when the content size changes, so the text stays centred on
    // its position.
    EXPECT_EQ(l->boundingBox().getMidX(), 100);
    EXPECT_EQ(l->boundingBox().getMidY(), 100);

    l->setString("");
    EXPECT_EQ(l->getContentSize(), CCSize(0, 0));
    EXPECT_EQ(l->getChildrenCount(), 0u);
}

TEST_F(CCLabelBMFontTest, WidthWrapsAtBlanksOnly) {
    // At width 16 the line breaks at the blank, and each "AA" advances 14. "AAA" has no blank, so
    // it overflows the width of 5 at 21. With no width, "AA AA" is 7 + 7 + 3 + 7 + 7 = 31.
    EXPECT_EQ(label("AA AA", 16)->getContentSize(), CCSize(14, 20));
    EXPECT_EQ(label("AAA", 5)->getContentSize(), CCSize(21, 10));
    EXPECT_EQ(label("AA AA")->getContentSize(), CCSize(31, 10));
}

TEST_F(CCLabelBMFontTest, DrawsEachGlyphFromItsCellInOneDrawCall) {
    CCLabelBMFont* ab = showAB();
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(490, 296)), kRed));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(514, 296)), kGreen));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(490, 316)), kBlack));
    // Both glyphs come from one page texture, and the label issues a single draw for the whole
    // text in the last frame.
    EXPECT_EQ(ab->getLastDrawCalls(), 1u);
}

TEST_F(CCLabelBMFontTest, ColourAndOpacityApplyToTheWholeText) {
    CCLabelBMFont* ab = showAB();
    // The colour multiplies each glyph's cell: the red A becomes black and the green B stays
    // green.
    ab->setColor(ccc3(0, 255, 0));
    EngineHarness::stepFrame();
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(490, 296)), kBlack));
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(514, 296)), kGreen));

    ab->setColor(ccc3(255, 255, 255));
    ab->setOpacity(128);
    ab->setString("BA");  // new glyphs take the label's colour too
    EngineHarness::stepFrame();
    EXPECT_EQ(ab->getOpacity(), 128);
    // "BA" is 12 wide, or 48 on screen from 476. B's cell, 1 to 5, maps to 480 to 496, so 492
    // samples green at half opacity over the black background, giving 128.
    EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(ccp(492, 296)), {0, 128, 0, 255}));
}

TEST_F(CCLabelBMFontTest, MissingFontOrPagePictureGivesAnEmptyLabel) {
    std::string broken = EngineHarness::dataHome() + "/nopage.fnt";
    // The font names a single page whose picture does not exist; it is written where the harness
    // keeps its data.
    std::ofstream(broken) << "common lineHeight=10 pages=1\npage id=0 file=\"missing.png\"\n";
    for (const std::string& font : {std::string("/nonexistent/font.fnt"), broken}) {
        testing::internal::CaptureStderr();
        CCLabelBMFont* label = CCLabelBMFont::create("A", font.c_str(), 100);
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_NE(label, nullptr) << font;
        // The log names the missing page picture for the written font, and the font path itself
        // for the one that does not exist.
        EXPECT_NE(said.find(font == broken ? "missing.png" : font), std::string::npos) << said;
        EXPECT_EQ(label->getContentSize().width, 0) << font;
        EXPECT_EQ(label->getChildrenCount(), 0u) << font;
        // A label without a font still stores its text, but it lays out no glyphs and keeps a
        // width of 0.
        label->setString("AB");
        EXPECT_STREQ(label->getString(), "AB");
        EXPECT_EQ(label->getContentSize().width, 0) << font;
        m_layer->addChild(label);  // and it draws without a font
        EngineHarness::stepFrame();
    }
}
