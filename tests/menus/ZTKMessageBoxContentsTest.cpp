/*
 * Checks every box kind's children against the kind table: their order, label texts, fonts, tints,
 * places, rotations and scales, and the button pictures, along with the box picture and its
 * centring. Further tests show that texts given to the box are copied, how the buy text splits
 * into lines, and that run statistics are read only when the box is built. Picture fetches
 * textures through the shared cache, so pointer equality means a node uses the very image loaded
 * from that file.
 */
#include "BoxKinds.h"
#include "CCTextureCache.h"
#include "ZTKCore.h"

using namespace cocos2d;

namespace {

using box_test::BoxKind;
using box_test::Expected;
using box_test::MessageBoxTest;

// addImage hands back the cached texture once a file is loaded, so two calls with one name give
// one pointer.
CCTexture2D* Picture(const char* name) {
    return CCTextureCache::sharedTextureCache()->addImage(name);
}

// Every child is expected at z order 0, and scale is checked on both axes so a stretched node
// fails.
void ExpectPlaced(CCNode* node, const Expected& expected) {
    EXPECT_TRUE(node->getPosition().equals(expected.position))
        << node->getPosition().x << ", " << node->getPosition().y;
    EXPECT_FLOAT_EQ(expected.rotation, node->getRotation());
    EXPECT_FLOAT_EQ(expected.scale, node->getScaleX());
    EXPECT_FLOAT_EQ(expected.scale, node->getScaleY());
    EXPECT_EQ(0, node->getZOrder());
}

void ExpectLabel(CCNode* node, const Expected& expected) {
    CCLabelBMFont* label = dynamic_cast<CCLabelBMFont*>(node);
    ASSERT_NE(nullptr, label) << "a label";
    EXPECT_EQ(expected.text, label->getString());
    EXPECT_EQ(Picture(expected.picture), label->getTexture()) << expected.picture;
    // Tinted labels must carry 37, 113, 34 and all others stay white.
    const ccColor3B tint = expected.tinted ? ccc3(37, 113, 34) : ccc3(255, 255, 255);
    EXPECT_TRUE(ccc3BEqual(tint, label->getColor()));
    ExpectPlaced(label, expected);
}

// Comparing the texture rect checks which cell of a sheet the sprite shows.
void ExpectPicture(CCNode* node, const char* picture, const CCRect& cell) {
    CCSprite* sprite = dynamic_cast<CCSprite*>(node);
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(Picture(picture), sprite->getTexture()) << picture;
    EXPECT_TRUE(sprite->getTextureRect().equals(cell))
        << sprite->getTextureRect().origin.x << ", " << sprite->getTextureRect().origin.y;
}

void ExpectButton(CCNode* node, const Expected& expected) {
    CCMenuItemSprite* item = box_test::ButtonOf(node);
    ASSERT_NE(nullptr, item) << "a menu of one picture button";
    // The wrapping menu stays at the origin with z order 0, so the item's own position alone
    // places the button in the box.
    EXPECT_TRUE(node->getPosition().equals(CCPointZero));
    EXPECT_EQ(0, node->getZOrder());
    ExpectPlaced(item, expected);
    // Zero width means one picture: its cell must be the whole texture, with no pressed or
    // disabled image.
    if (expected.normal.size.width == 0) {
        const CCSize whole = Picture(expected.picture)->getContentSize();
        ExpectPicture(item->getNormalImage(), expected.picture,
                      CCRect(0, 0, whole.width, whole.height));
        EXPECT_EQ(nullptr, item->getSelectedImage()) << "the one picture serves every state";
        EXPECT_EQ(nullptr, item->getDisabledImage());
        return;
    }
    ExpectPicture(item->getNormalImage(), expected.picture, expected.normal);
    ExpectPicture(item->getSelectedImage(), expected.picture, expected.pressed);
    // The disabled state reuses the pressed cell.
    ExpectPicture(item->getDisabledImage(), expected.picture, expected.pressed);
}

TEST_F(MessageBoxTest, EveryKindHasItsChildrenInOrderWithTheirTextsFontsPlacesAndTints) {
    for (const BoxKind& kind : box_test::AllKinds()) {
        SCOPED_TRACE(kind.name);
        FreshHub();
        ZTKMessageBox* box = Open(kind.build);
        ASSERT_NE(nullptr, box);
        // rfind with start 0 tests a prefix, so pause and every kind named game_over... use the
        // second box picture.
        const bool large = kind.name == "pause" || kind.name.rfind("game_over", 0) == 0;
        EXPECT_EQ(Picture(large ? "img/message_box_2.png" : "img/message_box_1.png"),
                  box->getTexture());
        EXPECT_TRUE(box->getPosition().equals(CCPoint(500, 300)));
        EXPECT_TRUE(box->isVisible());
        const std::vector<CCNode*> children = box_test::Children(box);
        // Asserted so a miscount stops this kind before the loop indexes past either list.
        ASSERT_EQ(kind.children.size(), children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "child " << i);
            if (kind.children[i].button) {
                ExpectButton(children[i], kind.children[i]);
            } else {
                ExpectLabel(children[i], kind.children[i]);
            }
        }
        // Removed so the next kind opens on an owner without a box.
        m_owner->removeChild(box, true);
    }
}

// The box copies what it shows: the garage builds its texts in buffers of
// its own, which it reuses.
TEST_F(MessageBoxTest, TheGivenTextsAreCopied) {
    // Arrays rather than literals, so they can be overwritten after the boxes are built.
    char text[] = "ONE TWO";
    char title[] = "TITLE";
    char line[] = "LINE";
    ZTKMessageBox* buy = Open([&](ZTKMessageBox* b) { b->ShowBuyApprove(text, title); });
    ZTKMessageBox* notice = Open([&](ZTKMessageBox* b) { b->MessageBoxMaxLevel(line); });
    // Only first letters change; the labels must still show the old texts, title at index 1 and
    // first line at 2.
    text[0] = title[0] = line[0] = 'X';
    EXPECT_STREQ("TITLE", static_cast<CCLabelBMFont*>(box_test::Children(buy)[1])->getString());
    EXPECT_STREQ("ONE", static_cast<CCLabelBMFont*>(box_test::Children(buy)[2])->getString());
    EXPECT_STREQ("LINE", static_cast<CCLabelBMFont*>(box_test::Children(notice)[1])->getString());
}

// Single blanks split words into lines; an empty or blank-led text gives none, a double blank ends
// after the word before it, and a trailing blank adds no empty line.
TEST_F(MessageBoxTest, TheBuyBoxShowsOneWordALineUntilALeadingOrDoubleBlank) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {" LEADING BLANK", {}},
        {"ONE", {"ONE"}},
        {"TWO  BLANKS", {"TWO"}},
        {"FOUR WORDS IN_ALL OF_THEM", {"FOUR", "WORDS", "IN_ALL", "OF_THEM"}},
        {"TRAILING BLANK ", {"TRAILING", "BLANK"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        ZTKMessageBox* box = Open([&](ZTKMessageBox* b) { b->ShowBuyApprove(c.text, "TITLE"); });
        const std::vector<CCNode*> children = box_test::Children(box);
        ASSERT_EQ(c.lines.size() + 3, children.size()) << "approve, title, the lines, close";
        EXPECT_NE(nullptr, box_test::ButtonOf(children.front()));
        EXPECT_NE(nullptr, box_test::ButtonOf(children.back()));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            CCLabelBMFont* line = dynamic_cast<CCLabelBMFont*>(children[i + 2]);
            ASSERT_NE(nullptr, line);
            EXPECT_EQ(c.lines[i], line->getString());
            // Lines sit at x 460, from y 440 downward in steps of 60: the third line is at 320.
            EXPECT_TRUE(line->getPosition().equals(CCPoint(460, 440 - 60.0f * i)));
        }
        m_owner->removeChild(box, true);
    }
}

// The numbers are read once, when the box is built.
TEST_F(MessageBoxTest, TheEndOfRunStatisticsStayAsTheyWereWhenTheBoxWasBuilt) {
    // Distance 12 is set before building; distance 99 and three flips come after, with frames
    // stepped, yet the distance label (index 10) stays 12 and the flips label (index 14) stays 0.
    g_ZTKCore->SetCurrentDistance(12);
    ZTKMessageBox* box =
        Open([](ZTKMessageBox* b) { b->MessageBoxGameOver(ZTK_GAME_OVER_STALLED); });
    g_ZTKCore->SetCurrentDistance(99);
    g_ZTKCore->AddFlips(3);
    ztk_test::EngineHarness::stepFrames(2);
    const std::vector<CCNode*> children = box_test::Children(box);
    EXPECT_STREQ("12", static_cast<CCLabelBMFont*>(children[10])->getString());
    EXPECT_STREQ("0", static_cast<CCLabelBMFont*>(children[14])->getString());
}

}  // namespace
