/*
 * Tests that create gives a hidden box tagged 999 with no children, showing the first box picture
 * and retained once, and that each building operation shows it, centred at 500, 300 with children
 * added.
 */
#include "CCTextureCache.h"
#include "MessageBoxTest.h"

using namespace cocos2d;

namespace {

using box_test::MessageBoxTest;

TEST_F(MessageBoxTest, CreateGivesAHiddenTaggedBoxShowingTheFirstBoxPicture) {
    ZTKMessageBox* box = ZTKMessageBox::create(m_owner);
    ASSERT_NE(nullptr, box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(999, box->getTag());
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage("img/message_box_1.png"),
              box->getTexture());
    EXPECT_EQ(0u, box->getChildrenCount());
    // A retain count of 1 means the box is autoreleased, so only adding it to the owner keeps it
    // alive.
    EXPECT_EQ(1u, box->retainCount()) << "autoreleased, so the owner's child list keeps it";
}

TEST_F(MessageBoxTest, EveryBuildingOperationCentresAndShowsTheBox) {
    // One call for each building operation, each on a freshly opened box.
    const box_test::Build builds[] = {
        [](ZTKMessageBox* b) { b->MessageBoxBeforeExit(); },
        [](ZTKMessageBox* b) { b->MessageBoxPause(); },
        [](ZTKMessageBox* b) { b->MessageBoxMaxLevel("TIRES_ARE_FULLY_UPGRADED"); },
        [](ZTKMessageBox* b) { b->ShowGetCoinsComingSoon(); },
        [](ZTKMessageBox* b) { b->ShowGetCoins(); },
        [](ZTKMessageBox* b) { b->ShowBuyApprove("ONE TWO", "TITLE"); },
        [](ZTKMessageBox* b) { b->MessageBoxGameOver(ZTK_GAME_OVER_FINISH); },
    };
    for (const box_test::Build& build : builds) {
        ZTKMessageBox* box = Open(build);
        ASSERT_NE(nullptr, box);
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->getPosition().equals(CCPoint(500, 300)));
        EXPECT_EQ(999, box->getTag());
        EXPECT_GT(box->getChildrenCount(), 0u);
        // Removed so each operation is checked on a box of its own.
        m_owner->removeChild(box, true);
    }
}

}  // namespace
