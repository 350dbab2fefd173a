// The race loop on the real track: engine power, fuel, the driver's death and
// the stunt awards, the camera, the gauges, the pedals and the canister.
#include <climits>
#include <cstdlib>

#include "BonusBroker.h"
#include "CCDirector.h"
#include "FixtureTags.h"
#include "RaceSceneTest.h"

using namespace cocos2d;
using namespace race_test;

namespace {

class LoopTest : public RaceSceneTest {
  protected:
    // Makes the stunt counter's reference angle a given rotation, with no
    // turns left counted.
    void SetStuntReference(float rotation) {
        // Stepping the broker to rotation minus 720 and then to rotation leaves its reference at
        // rotation, but the jump may count turns. The two getters are called only to take those
        // counts off; their results are dropped.
        m_scene->m_bonusBroker->DoStep(rotation - 720);
        m_scene->m_bonusBroker->DoStep(rotation);
        m_scene->m_bonusBroker->GetFlipCount();
        m_scene->m_bonusBroker->GetBackFlipCount();
    }

    // The core's money count. BalanceText is the label, which tests expect to equal this count
    // written in decimal.
    int Balance() { return g_ZTKCore->GetMoneyCount(); }
    std::string BalanceText() { return m_scene->m_moneyLabel->getString(); }
};

// Cases call EnginePowerRule with a chassis rotation in degrees and a speed. Strictly between 140
// and 220 is the roof; there power goes off below 5 m/s, including going backwards. Outside
// 140..220 is upright, where power returns only with fuel above 1. Exactly 140 and 220 keep the
// present state. Angles fold into 0..360, so 540 and -180 act as 180, and -100 as 260.
TEST_F(LoopTest, PowerGoesOnTheRoofBelowFiveMetresASecondAndComesBackUprightWithFuel) {
    Start();
    struct Case {
        float rotation, speed;
        bool before;
        int fuel;
        bool after;
        const char* what;
    };
    const Case cases[] = {
        {140, 0, true, 130, true, "140 is not yet the roof"},
        {220, 0, true, 130, true, "nor is 220"},
        {140, 0, false, 130, false, "and 140 is not upright either"},
        {220, 0, false, 130, false, "nor is 220"},
        {141, 0, true, 130, false, "on the roof"},
        {180, 4.99f, true, 130, false, "on the roof below 5 m/s"},
        {180, 5, true, 130, true, "on the roof at 5 m/s"},
        {180, -3, true, 130, false, "on the roof going backwards"},
        {540, 0, true, 130, false, "folded from above 360"},
        {-180, 0, true, 130, false, "folded from below 0"},
        {139, 0, false, 130, true, "upright again"},
        {-100, 0, false, 130, true, "upright, folded to 260"},
        {0, 0, false, 2, true, "upright with 2 units"},
        {0, 0, false, 1, false, "an empty tank keeps it off"},
    };
    for (const Case& c : cases) {
        m_scene->m_powerOn = c.before;
        m_scene->m_rpmNeedleBase = c.before ? -110 : -130;
        m_scene->m_fuel = c.fuel;
        m_scene->EnginePowerRule(c.rotation, c.speed);
        EXPECT_EQ(c.after, m_scene->m_powerOn) << c.what;
        // The rpm needle's base follows the power flag: -110 on, -130 off.
        EXPECT_EQ(c.after ? -110 : -130, m_scene->m_rpmNeedleBase) << c.what;
    }
}

TEST_F(LoopTest, SwitchingPowerPlaysTheMotorStartOrStopOnlyOnAChange) {
    Start();
    struct Case {
        bool before, on;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {true, false, {"motor_stop.wav"}},
        {false, false, {}},
        {false, true, {"motor_start.wav"}},
        {true, true, {}},
    };
    for (const Case& c : cases) {
        m_scene->m_powerOn = c.before;
        // Each case starts the motor noise loop first, so turning power off has a loop to stop.
        g_ZTKCore->PlayMotorNoise(2000);
        const SoundLog sounds;
        // motor_stop.wav plays only on a change from on to off, and motor_start.wav only from off
        // to on. While on, two loops sound; off, there are not two.
        m_scene->SetPowerFlag(c.on);
        EXPECT_EQ(c.sounds, sounds.Since()) << c.before << " to " << c.on;
        EXPECT_EQ(c.on, SoundLog::Loops().size() == 2) << "motor noise stops whenever off";
        EXPECT_EQ(c.on, m_scene->m_powerOn);
    }
}

// Standing still with the engine on, the tank burns a unit every 20 frames;
// then the stall watch ends the run on level ground by itself.
TEST_F(LoopTest, AFullTankLasts2600PoweredFramesAndTheEmptyCarEndsTheRun) {
    Start();
    std::vector<int> shownAt;
    bool shown = false;
    // A unit every 20 frames from 130 units gives 2600 frames, so at frame 2599 one unit is left.
    // At frame 2220 there are still 19.
    while (m_scene->m_frameCount < 2599) {
        EngineHarness::stepFrame();
        ASSERT_TRUE(m_scene->m_powerOn) << m_scene->m_frameCount;
        if (m_scene->m_fuelLowLabel->isVisible() != shown) {
            shown = !shown;
            shownAt.push_back(m_scene->m_frameCount);
        }
        if (m_scene->m_frameCount == 2220) {
            EXPECT_EQ(19, m_scene->m_fuel);
            EXPECT_FALSE(shown);
        }
    }
    EXPECT_EQ(1, m_scene->m_fuel);
    // Bar scale equals the fuel, and its x is 244 + fuel / 2: 244.5 at one unit, 309 at 130.
    EXPECT_FLOAT_EQ(1, m_scene->m_fuelBar->getScaleX());
    EXPECT_FLOAT_EQ(244.5f, m_scene->m_fuelBar->getPositionX());
    // Shown for 28 frames, then hidden and shown by turns for 29 each.
    ASSERT_GE(shownAt.size(), 4u);
    EXPECT_EQ(2221, shownAt[0]);
    EXPECT_EQ(2249, shownAt[1]);
    EXPECT_EQ(2278, shownAt[2]);
    EXPECT_EQ(2307, shownAt[3]);

    const SoundLog sounds;
    EngineHarness::stepFrame();
    // The next unit finds fuel at 1, which the power rule treats as empty. Power goes off while
    // the count stays 1.
    EXPECT_FALSE(m_scene->m_powerOn) << "the 130th unit";
    EXPECT_EQ(1, m_scene->m_fuel);
    EXPECT_EQ(-130, m_scene->m_rpmNeedleBase);
    EXPECT_EQ(std::vector<std::string>{"motor_stop.wav"}, sounds.Since());

    // Checks at 2640, 2700 and 2760 find it stalled; the one at 2820 ends it.
    std::vector<float> speedsAtChecks;
    while (m_scene->m_frameCount <= 2820 && !g_ZTKCore->IsPause()) {
        // The stall watch checks on multiples of 60, so speed is sampled before stepping the frame
        // that runs each check.
        if (m_scene->m_frameCount % 60 == 0) speedsAtChecks.push_back(car()->GetSpeed());
        EngineHarness::stepFrame();
    }
    // The 2820 check ends the run, and the count has already advanced to 2821.
    EXPECT_EQ(2821, m_scene->m_frameCount);
    EXPECT_TRUE(g_ZTKCore->IsPause());
    EXPECT_TRUE(BoxShows("OUT_OF_FUEL"));
    // The car at rest still creeps forward: some micrometres a second.
    for (float speed : speedsAtChecks) EXPECT_LT(speed, 0.05f);
}

TEST_F(LoopTest, TheDriverDiesOnTheTwentiethFrameOfHeadContactAndThatFrameEndsThere) {
    StartAtRest();
    TurnCarOver();
    // TurnCarOver leaves the head resting just above the road, so contact builds a frame at a
    // time. The loop waits for the count to reach 19.
    ASSERT_NE(-1, FramesUntil([&] { return m_scene->m_headContactFrames == 19; }, 60));
    EXPECT_FALSE(m_scene->m_driverDead) << "the 19th frame kills nobody";
    ASSERT_TRUE(g_ZTKCore->GetSoundStatus());

    // What the rest of the frame would change: the fuel bar and a legend.
    const float bar = m_scene->m_fuelBar->getScaleX();
    // Fuel and a right legend are set just before the fatal frame. Because the frame stops at the
    // death, neither shows until the following frame.
    m_scene->m_fuel = 50;
    m_scene->m_rightQueue.push_back("HUGE_AIR_TIME\n+300_COINS");
    const SoundLog sounds;
    EngineHarness::stepFrame();
    ASSERT_TRUE(m_scene->m_driverDead);
    EXPECT_EQ(std::vector<std::string>{"crunch.wav"}, sounds.Since());
    EXPECT_FALSE(CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    EXPECT_TRUE(SoundLog::Loops().empty());
    // The head sprite's rotation is the head angle in degrees, negated, minus 75. It must still
    // follow the body on the frame after death.
    EXPECT_FLOAT_EQ(-car()->GetHeadOfDriverAngle() * 57.29578f - 75,
                    m_scene->m_manHead->getRotation());
    EXPECT_FLOAT_EQ(bar, m_scene->m_fuelBar->getScaleX());
    EXPECT_EQ(0, m_scene->m_rightLegendTimer);

    EngineHarness::stepFrame();
    EXPECT_FLOAT_EQ(50, m_scene->m_fuelBar->getScaleX()) << "the loop goes on after the death";
    EXPECT_STREQ("HUGE_AIR_TIME\n+300_COINS", m_scene->m_rightLegend->getString());
    EXPECT_FLOAT_EQ(-car()->GetHeadOfDriverAngle() * 57.29578f - 75,
                    m_scene->m_manHead->getRotation());
    // The contact counter is back to 0 on the frame after the death.
    EXPECT_EQ(0, m_scene->m_headContactFrames);
}

TEST_F(LoopTest, ADeathPaysANeckFlipOnlyWithAFlipPendingOrAfterAWideTurn) {
    struct Case {
        int flips, backFlips;
        bool wideTurn, neckFlip;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, false, false, "nothing pending"},
        {1, 0, false, true, "a flip pending"},
        {0, 2, false, true, "back flips pending"},
        {0, 0, true, true, "250 degrees from the last whole turn"},
    };
    // Each case starts a fresh run, so balance, counters and queues begin clean.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAtRest();
        TurnCarOver();
        ASSERT_NE(-1, FramesUntil([&] { return m_scene->m_headContactFrames == 19; }, 60));
        m_scene->m_pendingFlips = c.flips;
        m_scene->m_pendingBackFlips = c.backFlips;
        // Puts the chassis 250 degrees from the broker's reference without any flip pending.
        if (c.wideTurn) SetStuntReference(m_scene->m_carBody->getRotation() - 250);
        const int balance = Balance();
        EngineHarness::stepFrame();
        ASSERT_TRUE(m_scene->m_driverDead);
        EXPECT_EQ(c.neckFlip ? 1 : 0, g_ZTKCore->GetNeckFlips());
        EXPECT_EQ(balance + (c.neckFlip ? 1250 : 0), Balance());
        EXPECT_EQ(c.neckFlip ? 1u : 0u, m_scene->m_leftQueue.size());
        if (c.neckFlip) {
            EXPECT_EQ("NECK_FLIP\n+1250_COINS", m_scene->m_leftQueue.back());
            EXPECT_EQ(std::to_string(Balance()), BalanceText());
            EXPECT_EQ(0, m_scene->m_pendingFlips);
            EXPECT_EQ(0, m_scene->m_pendingBackFlips);
        }

        // A flip finished after the death is paid unless a neck flip was.
        m_scene->m_pendingFlips = 1;
        const int afterDeath = Balance();
        EngineHarness::stepFrame();
        EXPECT_EQ(afterDeath + (c.neckFlip ? 0 : 400), Balance());
        EXPECT_EQ(c.neckFlip ? 1 : 0, m_scene->m_pendingFlips);
    }
}

TEST_F(LoopTest, FlipsCountedWithTheHeadOnTheGroundArePaidOnTheFirstFrameWithout) {
    StartAtRest();
    const Pose upright = CarPose();
    TurnCarOver();
    // Flips pending while the head touches the ground are held: on the next contact frame nothing
    // is paid and nothing is queued.
    ASSERT_NE(-1, FramesUntil([&] { return m_scene->m_headContactFrames > 0; }, 30));
    m_scene->m_pendingFlips = 2;
    m_scene->m_pendingBackFlips = 1;
    const int balance = Balance();
    EngineHarness::stepFrame();
    ASSERT_GT(m_scene->m_headContactFrames, 1);
    EXPECT_EQ(balance, Balance());
    EXPECT_TRUE(m_scene->m_leftQueue.empty());

    SetCarPose(upright);
    EngineHarness::stepFrame();
    ASSERT_EQ(0, m_scene->m_headContactFrames);
    // Back upright, everything held is paid at once: 2 flips at 400 plus 1 back flip at 800 gives
    // 1600. The two flips share one legend of 800.
    EXPECT_EQ(balance + 2 * 400 + 800, Balance());
    EXPECT_EQ(std::to_string(Balance()), BalanceText());
    // Both queued; the left legend, idle, shows the first at once.
    EXPECT_STREQ("FLIP\n+800_COINS", m_scene->m_leftLegend->getString());
    EXPECT_EQ(std::vector<std::string>{"BACK_FLIP\n+800_COINS"}, m_scene->m_leftQueue);
    EXPECT_EQ(2, g_ZTKCore->GetFlips());
    EXPECT_EQ(1, g_ZTKCore->GetBackFlips());
    EXPECT_EQ(0, m_scene->m_pendingFlips + m_scene->m_pendingBackFlips);
}

// A chassis angle of 149999992832 degrees and back upright within a frame:
// 416666646 turns each way, whose pay is held at what a balance holds.
TEST_F(LoopTest, TurnsBeyondAnyStuntPayNoMoreThanABalanceHolds) {
    StartAtRest();
    // From upright, a single step to 1.5e11 degrees counts the turns. 149999992832 / 360 is
    // 416666646.76, which gives 416666646 turns.
    m_scene->m_bonusBroker->DoStep(1.5e11f);
    EngineHarness::stepFrame();
    // Each pay is held at INT_MAX and so is the total. Both legends show 2147483647.
    EXPECT_EQ(INT_MAX, Balance());
    EXPECT_EQ(416666646, g_ZTKCore->GetFlips());
    EXPECT_EQ(416666646, g_ZTKCore->GetBackFlips());
    EXPECT_STREQ("FLIP\n+2147483647_COINS", m_scene->m_leftLegend->getString());
    EXPECT_EQ(std::vector<std::string>{"BACK_FLIP\n+2147483647_COINS"}, m_scene->m_leftQueue);
}

TEST_F(LoopTest, AirTimePaysItsBandFromOneSecondOn) {
    Start();
    struct Case {
        float seconds;
        const char* legend;
        int coins;
    };
    // Bands: under 1 s pays nothing, 1 s up to 2 s pays 75, 2 s up to 3 s pays 150, and 3 s or
    // more pays 300. Each boundary belongs to the higher band.
    const Case cases[] = {
        {0.99f, nullptr, 0},
        {1.0f, "AIR_TIME\n+75_COINS", 75},
        {1.99f, "AIR_TIME\n+75_COINS", 75},
        {2.0f, "BIG_AIR_TIME\n+150_COINS", 150},
        {3.0f, "HUGE_AIR_TIME\n+300_COINS", 300},
        {7.5f, "HUGE_AIR_TIME\n+300_COINS", 300},
    };
    for (const Case& c : cases) {
        m_scene->m_rightQueue.clear();
        const int balance = Balance();
        m_scene->AwardAirTime(c.seconds);
        EXPECT_EQ(balance + c.coins, Balance()) << c.seconds;
        EXPECT_EQ(std::to_string(Balance()), BalanceText()) << c.seconds;
        if (c.legend) {
            EXPECT_EQ(std::vector<std::string>{c.legend}, m_scene->m_rightQueue) << c.seconds;
        } else {
            EXPECT_TRUE(m_scene->m_rightQueue.empty()) << c.seconds;
        }
    }
    // 1 + 1.99 + 2 + 3 + 7.5: the 0.99 s was not added.
    EXPECT_EQ(15, g_ZTKCore->GetAirTimes());
}

TEST_F(LoopTest, AJumpOfSixtyFramesPaysTheFirstBandOnLanding) {
    StartAtRest();
    for (int frames : {59, 60}) {
        const int balance = Balance();
        // Each air frame puts the car back 10 m above its rest pose. The award comes only on the
        // landing frame after, so 59 frames pays nothing and 60 pays 75.
        FlyCar(frames);
        EXPECT_EQ(balance, Balance()) << "nothing in the air";
        EngineHarness::stepFrame();
        EXPECT_EQ(balance + (frames == 60 ? 75 : 0), Balance()) << frames;
        // The right legend, idle till now, shows the award at once.
        EXPECT_EQ(frames == 60, m_scene->m_rightLegend->isVisible()) << frames;
        EXPECT_STREQ(frames == 60 ? "AIR_TIME\n+75_COINS" : "",
                     m_scene->m_rightLegend->getString());
        // Ten frames pass between the two jumps.
        Frames(10);
    }
    EXPECT_EQ(1, g_ZTKCore->GetAirTimes());
}

// The camera stops half a screen before the end wall; the car drives on.
TEST_F(LoopTest, TheCameraStaysHalfAScreenLeftOfTheEndWallAndTheDistanceStopsAt6588) {
    StartAtRest();
    const float wall = g_ZTKCore->GetLeftBorderOfRightLimiter() * kPixelsPerMetre;
    // Puts the front wheel 1300 px left of the end wall, close enough for the camera limit to take
    // over within the run.
    MoveCar(b2Vec2((wall - 1300) / kPixelsPerMetre - car()->GetFrontWheelPos().x, 0));
    EngineHarness::touchBegin(0, kGasPoint);
    bool stood = false;
    int standingFrames = 0;
    for (int frame = 0; frame < 900 && !g_ZTKCore->IsPause(); ++frame) {
        EngineHarness::stepFrame();
        const float camera = m_scene->CameraX();
        const float following =
            static_cast<float>(car()->GetFrontWheelPos().x * kPixelsPerMetre - 300.0);
        ASSERT_GT(wall - camera, 500) << frame;
        // The scene keeps the camera as an int, cut toward zero from the float.
        ASSERT_EQ(static_cast<int>(camera), m_scene->m_cameraPixelX);
        ASSERT_LE(g_ZTKCore->GetNewDistance(), 6588);
        // Behind the follow point (front wheel x in pixels minus 300) means the wall limit holds
        // the camera. It then stands more than 500 px left of the wall, and one more pixel would
        // not be.
        if (camera < following) {
            EXPECT_LE(wall - (camera + 1), 500) << "pulled back no further than needed";
            stood = true;
            ++standingFrames;
        } else {
            EXPECT_EQ(following, camera);
        }
    }
    EXPECT_TRUE(stood);
    EXPECT_GT(standingFrames, 60);
    EXPECT_EQ(6588, g_ZTKCore->GetNewDistance());
    EXPECT_TRUE(m_scene->m_rightLimiter->isVisible());
    EXPECT_TRUE(m_scene->m_finishFlag->isVisible());
    // The stall watch ended the run with the end marker on screen, past the
    // finish.
    EXPECT_TRUE(m_scene->m_finishPassed);
    ASSERT_TRUE(g_ZTKCore->IsPause());
    EXPECT_TRUE(BoxShows("FINISH"));
}

TEST_F(LoopTest, ANewRecordIsQueuedOnceAndOnlyAfterABestAboveZero) {
    struct Case {
        int bestAtStart;
        int records;
    };
    // With best 0 no record is queued; with best 1 exactly one is; with best 100000 none is, as
    // 400 frames of gas never pass it.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{100000, 0}}) {
        g_ZTKCore->SetNewBestDistanceForWorld(ZTKWorldGreen, c.bestAtStart);
        Start();
        LegendLog centre(m_scene->m_centreLegend, m_scene->m_centreLegendTimer);
        EngineHarness::touchBegin(0, kGasPoint);
        for (int frame = 0; frame < 400; ++frame) {
            EngineHarness::stepFrame();
            centre.After(m_scene->m_frameCount);
        }
        EngineHarness::touchEnd(0, kGasPoint);
        ASSERT_GT(g_ZTKCore->GetNewDistance(), 10);
        int records = static_cast<int>(
            std::count(m_scene->m_centreQueue.begin(), m_scene->m_centreQueue.end(), "NEW_RECORD"));
        // Records are counted both still queued and already shown by the centre legend, through
        // LegendLog, so a record shown mid-run is not missed.
        for (const auto& shown : centre.shown) records += shown.first == "NEW_RECORD";
        EXPECT_EQ(c.records, records) << "best at start " << c.bestAtStart;
    }
}

TEST_F(LoopTest, TheDigitsReadFiveHundredRpmWithPowerZeroWithoutAndAtMost162) {
    StartAtRest();
    // The rpm and speed labels change only on frames whose count is a multiple of 10. This waits
    // for the next such frame.
    auto nextLabels = [&] { FramesUntil([&] { return m_scene->m_frameCount % 10 == 0; }, 10); };
    nextLabels();
    EXPECT_STREQ("500", m_scene->m_rpmLabel->getString());
    EXPECT_STREQ("0", m_scene->m_speedLabel->getString());
    EXPECT_NEAR(-110, m_scene->m_rpmNeedle->getRotation(), 0.5);
    EXPECT_NEAR(-130, m_scene->m_speedNeedle->getRotation(), 0.5);

    m_scene->m_fuel = 1;
    // Power goes off with fuel at 1, so the power rule leaves it off and the rpm label reads 0.
    m_scene->SetPowerFlag(false);
    m_scene->m_rpmNeedleBase = -130;
    nextLabels();
    EXPECT_STREQ("0", m_scene->m_rpmLabel->getString());

    FramesToMultipleOf(10);
    EngineHarness::stepFrames(9);
    // Every dynamic body gets 100 m/s on the last frame before an update, so the car moves as one
    // and the next update reads that speed. The label stops at 162 and the needle at 130.
    for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) body->SetLinearVelocity(b2Vec2(100, 0));
    EngineHarness::stepFrame();
    ASSERT_EQ(0, m_scene->m_frameCount % 10);
    EXPECT_STREQ("162", m_scene->m_speedLabel->getString());
    EXPECT_FLOAT_EQ(130, m_scene->m_speedNeedle->getRotation());
}

TEST_F(LoopTest, WithBothPedalsPressedOnlyTheBrakeActs) {
    struct Case {
        std::vector<CCPoint> fingers;
        float chassisX;
    };
    Case cases[] = {{{kBrakePoint}, 0}, {{kBrakePoint, kGasPoint}, 0}, {{kGasPoint}, 0}};
    // The process's first frame has a dt of 0, later runs start with a full one.
    Start();
    for (Case& c : cases) {
        // The same seed lays the same coins in each case, so runs differ only by the pedals.
        srand(2024);  // the same coins, so the same contacts in the same order
        StartAtRest();
        for (size_t i = 0; i < c.fingers.size(); ++i)
            EngineHarness::touchBegin(static_cast<int>(i), c.fingers[i]);
        Frames(90);
        c.chassisX = car()->GetBodyPos().x;
        for (size_t i = 0; i < c.fingers.size(); ++i)
            EngineHarness::touchEnd(static_cast<int>(i), c.fingers[i]);
    }
    // Both pedals must give exactly the chassis x of the brake alone. Gas alone must go more than
    // 1 m further.
    EXPECT_EQ(cases[0].chassisX, cases[1].chassisX);
    EXPECT_GT(cases[2].chassisX, cases[1].chassisX + 1);
}

class CanisterTest : public LoopTest {
  protected:
    // The first body carrying the canister tag, or null if the world has none.
    b2Body* Canister() {
        for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext())
            if (GetFixtureTag(body->GetFixtureList()) == FixtureTag::kCanister) return body;
        return nullptr;
    }
    // The canister laid on the front of the car's roof, where its newest
    // contact is with the chassis (the pick-up looks at that one only).
    void LayCanisterOnTheCar() {
        b2Body* canister = Canister();
        SetBodyActive(canister, true);
        canister->SetTransform(car()->GetBodyPos() + b2Vec2(2, 1), 0);
    }
    // Sets the state a pick-up should clear: 10 units, a blink count of 5 and the warning shown.
    void LowOnFuel() {
        m_scene->m_fuel = 10;
        m_scene->m_fuelLowBlink = 5;
        m_scene->m_fuelLowLabel->setVisible(true);
    }
};

TEST_F(CanisterTest, IsPickedUpOnlyWithinOneDesignWidthOfTheCamera) {
    StartAtRest();
    struct Case {
        float onScreen;
        bool picked;
    };
    // The canister's screen x is its world x in pixels minus the camera. A pick-up needs that x
    // strictly within 1000 px either side: 999 and -999 pick up, 1000 and -1000 do not.
    for (const Case& c :
         {Case{999, true}, Case{1000, false}, Case{-999, true}, Case{-1000, false}}) {
        LayCanisterOnTheCar();
        // A core physics step alone registers the contact without running the scene's loop, which
        // would act on it first.
        g_ZTKCore->DoStep(EngineHarness::kFrameDt);
        ASSERT_TRUE(g_ZTKCore->IsCanisterAndCarContact());
        LowOnFuel();
        const float camera = g_ZTKCore->GetCanisterPosX() * kPixelsPerMetre - c.onScreen;
        const SoundLog sounds;
        m_scene->CanisterControl(camera);
        EXPECT_EQ(!c.picked, g_ZTKCore->CanisterIsActive()) << c.onScreen;
        // The sprite is hidden whether or not the pick-up happens.
        EXPECT_FALSE(m_scene->m_canister->isVisible()) << c.onScreen;
        EXPECT_EQ(c.picked ? 130 : 10, m_scene->m_fuel) << c.onScreen;
        EXPECT_EQ(!c.picked, m_scene->m_fuelLowLabel->isVisible()) << c.onScreen;
        EXPECT_EQ(c.picked ? 0 : 5, m_scene->m_fuelLowBlink) << c.onScreen;
        EXPECT_EQ(c.picked ? std::vector<std::string>{"canister.wav"} : std::vector<std::string>{},
                  sounds.Since())
            << c.onScreen;
    }
}

TEST_F(CanisterTest, IsShownTurnedWithItsBodyWhileOnScreen) {
    StartAtRest();
    b2Body* canister = Canister();
    SetBodyActive(canister, true);
    canister->SetTransform(car()->GetBodyPos() + b2Vec2(10, 5), 0.5f);
    const float camera = m_scene->CameraX();
    m_scene->CanisterControl(camera);
    EXPECT_TRUE(m_scene->m_canister->isVisible());
    EXPECT_FLOAT_EQ(canister->GetPosition().x * kPixelsPerMetre - camera,
                    m_scene->m_canister->getPositionX());
    EXPECT_FLOAT_EQ(canister->GetPosition().y * kPixelsPerMetre,
                    m_scene->m_canister->getPositionY());
    // The sprite turns opposite to the body, in degrees: 0.5 rad becomes -28.65.
    EXPECT_FLOAT_EQ(-0.5f * 57.29578f, m_scene->m_canister->getRotation());
}

TEST_F(CanisterTest, TheLoopFillsTheTankFromACanisterItDrivesInto) {
    StartAtRest();
    m_scene->m_fuel = 10;
    // A tank of 10 shows the low-fuel warning within two frames.
    ASSERT_NE(-1, FramesUntil([&] { return m_scene->m_fuelLowLabel->isVisible(); }, 2));
    LayCanisterOnTheCar();
    const SoundLog sounds;
    // One loop frame must take the canister: the tank goes back to 130 (bar scale 130, x 244 +
    // 65), the warning hides, canister.wav plays and no loop is left playing.
    EngineHarness::stepFrame();
    EXPECT_FALSE(g_ZTKCore->CanisterIsActive());
    EXPECT_EQ(130, m_scene->m_fuel);
    EXPECT_FLOAT_EQ(130, m_scene->m_fuelBar->getScaleX());
    EXPECT_FLOAT_EQ(244 + 65, m_scene->m_fuelBar->getPositionX());
    EXPECT_FALSE(m_scene->m_fuelLowLabel->isVisible());
    EXPECT_EQ(std::vector<std::string>{"canister.wav"}, sounds.Since());
    EXPECT_TRUE(SoundLog::Loops().empty()) << "the canister's sound stops the motor";
}

}  // namespace
