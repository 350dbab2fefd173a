/*
 * Tests of the start screen as the hub shows it: a picture item and a words item, each in its own
 * menu at the origin, with the words on top; a tap on either starts a run; and entering the screen
 * while paused resumes the game and silences the motor. The fixture opens the screen through the
 * hub, steps one frame, and picks both items out of the screen's two menus, so each test must open
 * the screen before it reads them.
 */
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemLabel.h"
#include "CCMenuItemSprite.h"
#include "GarageTest.h"
#include "NodeTree.h"
#include "ZTKMainMenu.h"
#include "ZTKWorldScene.h"

using namespace cocos2d;
using garage_test::ShownLayer;
using ztk_test::EngineHarness;

namespace {

class ZTKMainMenuTest : public garage_test::GarageTest {
  protected:
    // The items are picked only when the screen has exactly two children; otherwise they keep
    // their earlier values, null at first or the items of an earlier opening.
    ZTKMainMenu* OpenStartScreen() {
        g_ZTKCore->GoToScene(ZTKSceneMainMenu);
        EngineHarness::stepFrame();
        ZTKMainMenu* screen = ShownLayer<ZTKMainMenu>();
        if (screen) {
            std::vector<CCNode*> menus = ztk_test::Children(screen);
            if (menus.size() == 2) {
                // The casts take the first child of each menu to be the item; at(0) throws on an
                // empty menu.
                m_picture = static_cast<CCMenuItemSprite*>(ztk_test::Children(menus[0]).at(0));
                m_words = static_cast<CCMenuItemLabel*>(ztk_test::Children(menus[1]).at(0));
            }
        }
        return screen;
    }

    CCMenuItemSprite* m_picture = nullptr;
    CCMenuItemLabel* m_words = nullptr;
};

TEST_F(ZTKMainMenuTest, TheWordsLieAboveTheLoadingPicture) {
    ZTKMainMenu* screen = OpenStartScreen();
    ASSERT_NE(nullptr, screen);
    ASSERT_NE(nullptr, m_picture);
    ASSERT_NE(nullptr, m_words);
    // The picture's menu must be the screen's first child and the words' menu the second, so the
    // words are drawn above the picture.
    ztk_test::ExpectChildrenInOrder(screen,
                                    {{m_picture->getParent(), 0}, {m_words->getParent(), 1}});
    for (CCMenuItem* item :
         {static_cast<CCMenuItem*>(m_picture), static_cast<CCMenuItem*>(m_words)}) {
        EXPECT_TRUE(item->getParent()->getPosition().equals(CCPointZero));
    }
    EXPECT_TRUE(m_picture->getPosition().equals(ccp(500, 300)));
    EXPECT_TRUE(
        garage_test::Shows(static_cast<CCSprite*>(m_picture->getNormalImage()), "img/loader.png"));
    EXPECT_EQ(nullptr, m_picture->getSelectedImage());
    EXPECT_TRUE(m_words->getPosition().equals(ccp(700, 150)));
    auto* words = static_cast<CCLabelBMFont*>(ztk_test::Children(m_words).at(0));
    EXPECT_STREQ("TAP_TO_CONTINUE...", words->getString());
    EXPECT_FLOAT_EQ(0.7f, words->getScale());
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->isKeypadEnabled());
}

// A tap on the words reaches them alone, as they lie above the picture.
TEST_F(ZTKMainMenuTest, ATapOnTheWordsOrThePictureStartsARunOnce) {
    const struct {
        const char* name;
        CCPoint at;
    } taps[] = {{"words", ccp(700, 150)}, {"picture", ccp(200, 450)}};
    // Each pass opens the start screen again, so the second tap meets a fresh screen and not the
    // run the first tap started.
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        ASSERT_NE(nullptr, OpenStartScreen());
        EngineHarness::touchBegin(0, t.at);
        // Only the words' point is on the words; the other point lies on the picture alone, so
        // only the picture may be selected there.
        const bool onWords = t.at.equals(ccp(700, 150));
        EXPECT_EQ(onWords, m_words->isSelected());
        EXPECT_EQ(!onWords, m_picture->isSelected());
        EngineHarness::touchEnd(0, t.at);
        // The scene type changes when the touch ends, but the run's layer is on screen only after
        // a frame.
        EXPECT_EQ(ZTKSceneWorld, g_ZTKCore->GetCurrentSceneType());
        EngineHarness::stepFrame();
        ZTKWorldScene* run = ShownLayer<ZTKWorldScene>();
        ASSERT_NE(nullptr, run);
        EXPECT_EQ(g_ZTKCore->GetMainWorldScene(), run);
        EXPECT_FALSE(g_ZTKCore->GetLandscapeVector().empty());
    }
}

TEST_F(ZTKMainMenuTest, EnteringWhilePausedResumesTheGameAndStopsTheMotor) {
    // The motor must be sounding before the pause, or the silence checked at the end would prove
    // nothing.
    g_ZTKCore->PlayMotorNoise(4000);
    ASSERT_FALSE(ztk_test::SoundLog::Playing().empty());
    g_ZTKCore->Pause();
    ASSERT_NE(nullptr, OpenStartScreen());
    EXPECT_FALSE(g_ZTKCore->IsPause());
    EXPECT_FALSE(CCDirector::sharedDirector()->isPaused());
    EXPECT_TRUE(ztk_test::SoundLog::Playing().empty());
}

}  // namespace
