/*
 * Tests how the app delegate brings up the hub and garage, runs through background and foreground,
 * and is torn down. Each test starts the engine harness with a 1024 by 600 frame. A helper finds
 * the garage layer on the running scene. Another helper reads the progress file the hub writes
 * under the harness's data home. The launch test checks a 1000 by 600 design size, a 1.024 x scale
 * and the car screen. The background test checks that frames, music and the motor effect all stop
 * and then resume. The destructor test checks that the money is saved and the global hub is
 * cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/TempFolder.h"
#include "AppDelegate.h"
#include "EngineHarness.h"
#include "GUIBase.h"
#include "SimpleAudioEngine.h"
#include "ZTKCore.h"

using cocos2d::CCDirector;
using CocosDenshion::SimpleAudioEngine;

namespace {

class AppDelegateTest : public ::testing::Test {
  protected:
    // ASSERT_TRUE in SetUp ends the test before its body if the harness fails to start.
    void SetUp() override { ASSERT_TRUE(ztk_test::EngineHarness::start(1024, 600)); }

    // Null unless the running scene has exactly one child and that child is a GUIBase.
    static GUIBase* ShownGarage() {
        cocos2d::CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<GUIBase*>(scene->getChildren()->objectAtIndex(0));
    }
    static std::string SavedBytes() {
        return ReadFile(ztk_test::EngineHarness::dataHome() + "/ztk/data.data");
    }
};

TEST_F(AppDelegateTest, LaunchOpensTheGarageOnItsCarScreen) {
    AppDelegate app;
    ASSERT_NE(g_ZTKCore, nullptr);
    EXPECT_EQ(SavedBytes().size(), 128u) << "the hub writes the progress when it is made";
    EXPECT_EQ(g_ZTKCore->GetWidth(), 0) << "no design size before the launch";

    EXPECT_TRUE(app.applicationDidFinishLaunching());
    // The scale factor is the 1024 frame width over the 1000 design width, giving 1.024.
    EXPECT_EQ(g_ZTKCore->GetWidth(), 1000);
    EXPECT_EQ(g_ZTKCore->GetHeight(), 600);
    EXPECT_FLOAT_EQ(g_ZTKCore->GetScaleFactorX(), 1.024f);
    EXPECT_EQ(g_ZTKCore->GetCurrentSceneType(), ZTKSceneGarageCars);
    // Three frames give the director time to show the garage scene.
    ztk_test::EngineHarness::stepFrames(3);
    GUIBase* garage = ShownGarage();
    ASSERT_NE(garage, nullptr);
    EXPECT_FALSE(garage->IsUpgradeFirst());
}

TEST_F(AppDelegateTest, BackgroundPausesSoundAndFramesUntilForeground) {
    AppDelegate app;
    app.applicationDidFinishLaunching();
    ztk_test::EngineHarness::stepFrame();
    g_ZTKCore->PlayBGMusic();
    // The motor noise is the single live effect the background must pause.
    g_ZTKCore->PlayMotorNoise(750);
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    ASSERT_EQ(audio->liveEffects().size(), 1u);

    app.applicationDidEnterBackground();
    EXPECT_FALSE(CCDirector::sharedDirector()->isAnimationRunning());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->liveEffects().at(0).paused);
    EXPECT_FALSE(g_ZTKCore->IsPause()) << "only a run pauses";
    // The count is taken here so the five steps below can be shown to add no frame.
    const unsigned int frames = CCDirector::sharedDirector()->getTotalFrames();
    ztk_test::EngineHarness::stepFrames(5);
    EXPECT_EQ(CCDirector::sharedDirector()->getTotalFrames(), frames)
        << "no frame in the background";

    app.applicationWillEnterForeground();
    EXPECT_TRUE(CCDirector::sharedDirector()->isAnimationRunning());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->liveEffects().at(0).paused);
    ztk_test::EngineHarness::stepFrame();
    EXPECT_NE(ShownGarage(), nullptr);
}

TEST_F(AppDelegateTest, DestructorSavesAndClearsTheHub) {
    {
        AppDelegate app;
        g_ZTKCore->AddMoney(321);
    }
    EXPECT_EQ(g_ZTKCore, nullptr);
    const std::string bytes = SavedBytes();
    ASSERT_EQ(bytes.size(), 128u);
    // Bytes 4 and 5 are read as a little-endian value holding the money.
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8,
              321);
}

}  // namespace
