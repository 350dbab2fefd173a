// Level goals and the finish, the stall watch, the end of a run, the pause and
// the boxes' results.
#include <filesystem>

#include "CCFileUtils.h"
#include "RaceSceneTest.h"

using namespace cocos2d;
using namespace race_test;

namespace {

// Balance reads the core's money. KillTheDriver waits at most 60 frames for the death flag; its
// ASSERT ends only the helper, so the calling test keeps running after a failure there.
class RunEndTest : public RaceSceneTest {
  protected:
    int Balance() { return g_ZTKCore->GetMoneyCount(); }
    bool MusicPlays() {
        return CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying();
    }
    void KillTheDriver() {
        TurnCarOver();
        ASSERT_NE(-1, FramesUntil([&] { return m_scene->m_driverDead; }, 60));
    }
};

TEST_F(RunEndTest, EachDistanceGoalStoresTheLevelPaysItAndQueuesItsThreeLegends) {
    Start();
    struct Case {
        int stored, distance;
        int level, target, coins;
        std::vector<std::string> legends;
    };
    // A goal needs more than its target: level 10 at 2695 m stays, while 2696 m reaches level 11
    // and pays 17500. A distance past two targets, like 700 m from level 1, advances two levels in
    // one check but queues a single set of three legends, naming the stored level and the new
    // goal.
    const Case cases[] = {
        {1, 345, 1, 345, 0, {}},
        {1, 346, 2, 640, 4000, {"LEVEL_1_COMPLETE", "+4000_COINS", "LEVEL_2:_REACH_640M"}},
        {1, 700, 3, 870, 5500, {"LEVEL_1_COMPLETE", "+5500_COINS", "LEVEL_3:_REACH_870M"}},
        {10, 0, 10, 2695, 0, {}},
        {10, 2695, 10, 2695, 0, {}},
        {10, 2696, 11, 2855, 17500, {"LEVEL_10_COMPLETE", "+17500_COINS", "LEVEL_11:_REACH_2855M"}},
        {27, 6341, 28, 6475, 43000, {"LEVEL_27_COMPLETE", "+43000_COINS", "LEVEL_28:_REACH_6475M"}},
        {27, 6476, 27, 6584, 0, {}},
        {28, 0, 28, 6584, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.stored << " at " << c.distance << " m");
        g_ZTKCore->SetNewLevelForWorld(ZTKWorldGreen, c.stored);
        g_ZTKCore->SetCurrentDistance(c.distance);
        // The queue is cleared so each case sees only the legends its own check adds.
        m_scene->m_centreQueue.clear();
        const int balance = Balance();
        // The log is taken just before the check, so Since returns only the sounds of this check.
        const SoundLog sounds;
        m_scene->LevelControl();
        EXPECT_EQ(c.level, g_ZTKCore->GetLevelForWorld(ZTKWorldGreen));
        EXPECT_EQ(c.target, m_scene->m_levelTarget);
        EXPECT_EQ(balance + c.coins, Balance());
        EXPECT_EQ(c.legends, m_scene->m_centreQueue);
        // level.mp3 sounds exactly once when coins are paid and not at all otherwise.
        EXPECT_EQ(c.coins ? std::vector<std::string>{"level.mp3"} : std::vector<std::string>{},
                  sounds.Since());
        EXPECT_EQ(Balance(), StoredCoins()) << "every check saves the balance";

        // A second check at the same distance must neither pay again nor queue more, since the
        // level has already moved on.
        m_scene->LevelControl();
        EXPECT_EQ(balance + c.coins, Balance()) << "the next check pays nothing more";
        EXPECT_EQ(c.legends.size(), m_scene->m_centreQueue.size());
    }
    // 6476 is the largest distance among the cases, so the stored best is the maximum over every
    // check.
    EXPECT_EQ(6476, StoredBestDistance()) << "the best distance of the checks";
}

TEST_F(RunEndTest, TheFinishPaysFiftyThousandCoinsOncePerRun) {
    Start();
    // 6582 m does not pass the finish; from 6583 m on it passes, and the three checks together
    // still pay 50000 only once.
    g_ZTKCore->SetCurrentDistance(6582);
    m_scene->LevelControl();
    EXPECT_FALSE(m_scene->m_finishPassed);
    const int balance = Balance();
    for (int check = 0; check < 3; ++check) {
        g_ZTKCore->SetCurrentDistance(6583 + check);
        m_scene->LevelControl();
        EXPECT_TRUE(m_scene->m_finishPassed);
        EXPECT_EQ(6584, m_scene->m_levelTarget);
        EXPECT_EQ(balance + 50000, Balance());
    }
}

TEST_F(RunEndTest, TheEndOfRunBoxIsChosenDeathFirstThenFuelThenFinish) {
    struct Case {
        bool dead;
        int fuel;
        bool finish;
        const char* shows;
        const char* notShown;
    };
    // Fuel 1 counts here as out of fuel and 2 does not: death outranks fuel, fuel outranks the
    // finish, and GAME_OVER shows only when none applies.
    const Case cases[] = {
        {true, 1, true, "THE_DRIVER_IS_DEAD", "OUT_OF_FUEL"},
        {false, 1, true, "OUT_OF_FUEL", "FINISH"},
        {false, 2, true, "FINISH", "GAME_OVER"},
        {false, 2, false, "GAME_OVER", "FINISH"},
    };
    for (const Case& c : cases) {
        // GameOverInit leaves the core paused, so each case resumes before starting afresh.
        if (g_ZTKCore->IsPause()) g_ZTKCore->Resume();
        Start();
        m_scene->m_driverDead = c.dead;
        m_scene->m_fuel = c.fuel;
        m_scene->m_finishPassed = c.finish;
        m_scene->GameOverInit();
        EXPECT_TRUE(g_ZTKCore->IsPause());
        EXPECT_TRUE(BoxShows(c.shows)) << c.shows;
        EXPECT_FALSE(BoxShows(c.notShown)) << c.shows;
        EXPECT_EQ(Box(), m_scene->m_messageBox);
        EXPECT_EQ(ZTKMessageBox::kMessageBoxZOrder, Box()->getZOrder());
    }
}

TEST_F(RunEndTest, TheStallWatchEndsARun180FramesAfterItsFirstCheck) {
    StartAtRest();
    m_scene->m_fuel = 1;
    m_scene->SetPowerFlag(false);
    // With power off and the needle base at -130, the car stalls, so each check adds to the count.
    m_scene->m_rpmNeedleBase = -130;
    // Stops on a check frame: the count is then one past a multiple of 60, so firstCheck is that
    // multiple. If it stops at 61, firstCheck is 60 and the box must open as the count reaches
    // 241.
    FramesUntil([&] { return m_scene->m_frameCount % 60 == 1; }, 60);
    const int firstCheck = m_scene->m_frameCount - 1;
    EXPECT_EQ(1, m_scene->m_stallChecks);
    ASSERT_NE(-1, FramesUntil([&] { return g_ZTKCore->IsPause(); }, 400));
    EXPECT_EQ(firstCheck + 180, m_scene->m_frameCount - 1);
    EXPECT_TRUE(BoxShows("OUT_OF_FUEL"));
    // No looping sound may survive the end of the run.
    EXPECT_TRUE(SoundLog::Loops().empty());
    EXPECT_EQ(Balance(), StoredCoins());

    // The main menu button leads to the car garage and stops the music.
    TapBoxButton(kEndMainMenuButton);
    EXPECT_EQ(ZTKSceneGarageCars, g_ZTKCore->GetCurrentSceneType());
    EXPECT_FALSE(MusicPlays());
}

TEST_F(RunEndTest, ACarMovingForwardAtACheckStartsTheStallCountAgain) {
    StartAtRest();
    m_scene->m_fuel = 1;
    m_scene->SetPowerFlag(false);
    for (int check = 1; check <= 2; ++check) {
        // Two checks in a row with the car still raise the count to 1, then 2.
        FramesUntil([&] { return m_scene->m_frameCount % 60 == 1; }, 60);
        EXPECT_EQ(check, m_scene->m_stallChecks);
    }
    // Stops on the frame just before the third check, so the velocity set next is what that check
    // sees.
    FramesUntil([&] { return m_scene->m_frameCount % 60 == 0; }, 60);
    // Every body of the car gets 3 m/s forward, and the check on the next frame resets the count
    // to zero instead of raising it.
    for (const auto& [body, pose] : CarPose()) body->SetLinearVelocity(b2Vec2(3, 0));
    EngineHarness::stepFrame();
    EXPECT_EQ(0, m_scene->m_stallChecks);
    EXPECT_FALSE(g_ZTKCore->IsPause());
}

// Frames while the pause box is open do not count.
TEST_F(RunEndTest, TheEndOfRunBoxOpensOnThe121stFrameAfterTheDeath) {
    StartAtRest();
    KillTheDriver();
    // 60 frames after the death, then 300 paused frames that must not count, so the counter still
    // reads 60.
    Frames(60);
    EngineHarness::tap(kPauseButton);
    ASSERT_TRUE(BoxShows("PAUSE"));
    Frames(300);
    EXPECT_EQ(60, m_scene->m_framesSinceDeath);
    TapBoxButton(kResumeButton);
    // 60 more counted frames bring the count to 120 with still no box; the next frame, the 121st,
    // opens it.
    Frames(60);
    EXPECT_FALSE(g_ZTKCore->IsPause());
    EXPECT_EQ(nullptr, Box());
    EngineHarness::stepFrame();
    EXPECT_EQ(121, m_scene->m_framesSinceDeath);
    EXPECT_TRUE(g_ZTKCore->IsPause());
    EXPECT_TRUE(BoxShows("THE_DRIVER_IS_DEAD"));
    // The car turned over drew the camera back: the best is the run's furthest.
    EXPECT_GE(StoredBestDistance(), g_ZTKCore->GetNewDistance());
    EXPECT_GT(StoredBestDistance(), 1);
    // The balance label must match the core's balance when the run ends.
    EXPECT_STREQ(g_ZTKCore->GetMoneyCountAsString(), m_scene->m_moneyLabel->getString());

    // The restart button leads to the upgrade garage and drops the world, so the car is gone.
    TapBoxButton(kEndRestartButton);
    EXPECT_EQ(ZTKSceneGarageUpgrades, g_ZTKCore->GetCurrentSceneType());
    EXPECT_EQ(nullptr, car()) << "a new world for the next run";
}

TEST_F(RunEndTest, ThePauseButtonSavesPausesAndOpensThePauseBox) {
    StartAtRest();
    g_ZTKCore->AddMoney(777);
    EngineHarness::tap(kPauseButton);
    EXPECT_TRUE(g_ZTKCore->IsPause());
    EXPECT_EQ(Balance(), StoredCoins());
    ASSERT_TRUE(BoxShows("PAUSE"));
    EXPECT_EQ(Box(), m_scene->m_messageBox);
    EXPECT_EQ(ZTKMessageBox::kMessageBoxZOrder, Box()->getZOrder());
    EXPECT_TRUE(SoundLog::Loops().empty());
    // The frame count must stay frozen while paused.
    const int frames = m_scene->m_frameCount;
    Frames(20);
    EXPECT_EQ(frames, m_scene->m_frameCount);

    // Pause again while a box is open: only the balance is saved.
    g_ZTKCore->AddMoney(5);
    // A second pause while the box is open saves the balance again but must not stack a second
    // box; the count of children tagged as boxes shows that.
    EngineHarness::tap(kPauseButton);
    EXPECT_EQ(Balance(), StoredCoins());
    int boxes = 0;
    CCArray* children = m_scene->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i)
        boxes += static_cast<CCNode*>(children->objectAtIndex(i))->getTag() ==
                 ZTKMessageBox::kMessageBoxTag;
    EXPECT_EQ(1, boxes);

    // Resume clears both the box and the scene's pointer to it, and frames count again.
    TapBoxButton(kResumeButton);
    EXPECT_FALSE(g_ZTKCore->IsPause());
    EXPECT_EQ(nullptr, Box());
    EXPECT_EQ(nullptr, m_scene->m_messageBox);
    Frames(10);
    EXPECT_EQ(frames + 10, m_scene->m_frameCount);
    EXPECT_FALSE(SoundLog::Loops().empty()) << "the motor comes back with the next labels";
}

TEST_F(RunEndTest, ThePauseBoxLeadsToTheGarageOrToANewRun) {
    struct Case {
        CCPoint button;
        ZTKSceneType scene;
        bool newWorld;
    };
    // The main menu keeps the world and its car, while the restart drops it. In both cases the
    // core holds no world scene one frame later.
    for (const Case& c : {Case{kPauseMainMenuButton, ZTKSceneGarageCars, false},
                          Case{kPauseRestartButton, ZTKSceneGarageUpgrades, true}}) {
        if (g_ZTKCore->IsPause()) g_ZTKCore->Resume();
        Start();
        Frames(10);
        EngineHarness::tap(kPauseButton);
        TapBoxButton(c.button);
        EXPECT_EQ(c.scene, g_ZTKCore->GetCurrentSceneType());
        EXPECT_EQ(c.newWorld, car() == nullptr);
        EXPECT_FALSE(MusicPlays());
        EXPECT_TRUE(SoundLog::Loops().empty());
        EngineHarness::stepFrame();
        EXPECT_EQ(nullptr, g_ZTKCore->GetMainWorldScene());
    }
}

TEST_F(RunEndTest, ResumeWithoutAPauseOnlyRemovesTheBox) {
    Start();
    // A box added by hand while the core was never paused.
    m_scene->addChild(ZTKMessageBox::create(m_scene), ZTKMessageBox::kMessageBoxZOrder);
    m_scene->MessageBoxClose(ZTKMessageBoxResultResume);
    EXPECT_EQ(nullptr, Box());
    EXPECT_FALSE(g_ZTKCore->IsPause());
}

TEST_F(RunEndTest, TheBackKeySavesAndOpensTheUpgradeScreenAsItIs) {
    Start();
    g_ZTKCore->AddMoney(42);
    // The back key saves and switches to the upgrade screen while the music plays on and the car
    // is kept.
    m_scene->keyBackClicked();
    EXPECT_EQ(Balance(), StoredCoins());
    EXPECT_EQ(ZTKSceneGarageUpgrades, g_ZTKCore->GetCurrentSceneType());
    EXPECT_TRUE(MusicPlays());
    EXPECT_NE(nullptr, car());
}

// The window went to the background between the request of the run and its
// first frame.
TEST_F(RunEndTest, ABackgroundBeforeTheSceneEntersSavesAndPausesItWithItsBox) {
    g_ZTKCore->AddMoney(321);
    race_run::RequestRun(ZTKCarJeep);
    // The scene exists but is not built yet: it has no world node.
    m_scene = g_ZTKCore->GetMainWorldScene();
    ASSERT_NE(nullptr, m_scene);
    ASSERT_EQ(nullptr, m_scene->m_worldNode);
    g_ZTKCore->OnBackground();
    EXPECT_TRUE(g_ZTKCore->IsPause());
    // Checking 321 relies on the balance starting at zero in this fixture.
    EXPECT_EQ(321, StoredCoins());

    // Once the scene is built, its pause box is open and no run frame has counted yet.
    Frames(10);
    ASSERT_NE(nullptr, m_scene->m_worldNode);
    EXPECT_TRUE(BoxShows("PAUSE"));
    EXPECT_EQ(0, m_scene->m_frameCount);
    EXPECT_TRUE(SoundLog::Loops().empty()) << "the motor stays quiet";

    // After resuming, ten frames count as ten.
    TapBoxButton(kResumeButton);
    Frames(10);
    EXPECT_EQ(10, m_scene->m_frameCount);
    EXPECT_NE(nullptr, car());
    EXPECT_FALSE(SoundLog::Loops().empty());
}

// Without the box's picture: the engine names it, and no box is waited for.
class MissingBoxTest : public RunEndTest {
  protected:
    void SetUp() override {
        RunEndTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path staged = CCFileUtils::sharedFileUtils()->fullPathForFilename("");
        const fs::path copy = fs::path(EngineHarness::dataHome()) / "Resources";
        fs::copy(staged, copy, fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(copy / "img/message_box_1.png"));
        CCFileUtils::sharedFileUtils()->setResourceRootPath(copy.string() + "/");
    }
};

TEST_F(MissingBoxTest, ThePauseLetsTheRunGoOn) {
    StartAtRest();
    g_ZTKCore->AddMoney(99);
    ::testing::internal::CaptureStderr();
    EngineHarness::tap(kPauseButton);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // Exactly one line on stderr, naming the missing picture, and then no pause and no box.
    EXPECT_EQ(1, std::count(errors.begin(), errors.end(), '\n')) << errors;
    EXPECT_NE(std::string::npos, errors.find("img/message_box_1.png")) << errors;
    EXPECT_FALSE(g_ZTKCore->IsPause());
    EXPECT_EQ(nullptr, m_scene->m_messageBox);
    EXPECT_EQ(Balance(), StoredCoins());
    const int frames = m_scene->m_frameCount;
    // The run keeps counting frames as if no pause had been asked for.
    Frames(5);
    EXPECT_EQ(frames + 5, m_scene->m_frameCount);
}

TEST_F(MissingBoxTest, TheEndOfTheRunKeepsItsCoinsAndDistanceAndGoesToTheGarage) {
    StartAtRest();
    g_ZTKCore->AddMoney(1234);
    KillTheDriver();
    // 130 frames leave room past the 121 frames after the death at which the box would otherwise
    // open; without it, the scene goes straight to the car garage.
    ASSERT_NE(-1,
              FramesUntil([&] { return g_ZTKCore->GetCurrentSceneType() != ZTKSceneWorld; }, 130));
    EXPECT_EQ(ZTKSceneGarageCars, g_ZTKCore->GetCurrentSceneType());
    EXPECT_EQ(Balance(), StoredCoins());
    EXPECT_GE(StoredBestDistance(), g_ZTKCore->GetNewDistance());
    EXPECT_GT(StoredBestDistance(), 1);
    EXPECT_FALSE(MusicPlays());
}

}  // namespace
