// The whole game as a player drives it: launched through the delegate and
// played by taps and held touches at screen positions alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/SaveFile.h"
#include "AppDelegate.h"
#include "Box2DAdapter.h"
#include "CCDirector.h"
#include "CCLabelBMFont.h"
#include "CCScene.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "Car.h"
#include "EngineHarness.h"
#include "GUIBase.h"
#include "ZTKCore.h"
#include "ZTKSettings.h"
#include "ZTKWorldScene.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

// Where the player taps: the garage's buttons and the boxes' buttons.
const CCPoint kLeftButton(200, 80);
// Screen points in the 1024 x 600 window SetUp opens; the right button steps the garage from
// SELECT_CAR to SELECT_WORLD to UPGRADE, and a third tap starts the run.
const CCPoint kRightButton(800, 80);
const CCPoint kRightArrow(800, 300);
const CCPoint kEngineUpgrade(390, 325);
const CCPoint kApprove(500, 160);
const CCPoint kPauseButton(900, 560);
const CCPoint kMainMenu(500, 150);
const CCPoint kGasPedal(750, 250);

// Turns seconds into frame counts for stepFrames: 3 * 60 = 180 frames wait out the loading
// picture, and 10 * 60 = 600 hold the gas.
const int kFramesPerSecond = 60;

// Returns the running scene's only child as a Layer, or null when there is no scene, the scene has
// other than exactly one child, or that child is of another type.
template <class Layer>
Layer* Shown() {
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<Layer*>(scene->getChildren()->objectAtIndex(0));
}

// Steps one frame after the touch so the checks that follow see what the tap did.
void Tap(const CCPoint& at) {
    EngineHarness::tap(at);
    EngineHarness::stepFrame();
}

class WholeGameTest : public ::testing::Test {
  protected:
    // The README's window size.
    void SetUp() override { ASSERT_TRUE(EngineHarness::start(1024, 600)); }

    // Launches as the process entry does, and waits out the loading picture.
    GUIBase* Launch(AppDelegate& app) {
        // A failed launch is recorded without stopping the test; the frame after it lets the first
        // scene be shown, and null comes back unless that scene is the garage alone.
        EXPECT_TRUE(app.applicationDidFinishLaunching());
        EngineHarness::stepFrame();
        GUIBase* garage = Shown<GUIBase>();
        if (!garage) return nullptr;
        // The loading picture shows at first and is gone after three seconds of frames.
        EXPECT_TRUE(garage->m_loader->isVisible());
        EngineHarness::stepFrames(3 * kFramesPerSecond);
        EXPECT_FALSE(garage->m_loader->isVisible());
        return garage;
    }

    // Called before Launch so the garage reads these values; the folder is made first because the
    // stream makes no directories, and trunc replaces any earlier save whole.
    static void WriteSave(const std::vector<int32_t>& values) {
        const std::string folder = EngineHarness::dataHome() + "/ztk";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/data.data", std::ios::binary | std::ios::trunc)
            << SaveBytes(values);
    }
};

TEST_F(WholeGameTest, FromTheGarageThroughARunAndItsPauseBackToTheGarage) {
    AppDelegate app;
    GUIBase* garage = Launch(app);
    ASSERT_NE(nullptr, garage);
    EXPECT_STREQ("SELECT_CAR", garage->m_title->getString());
    EXPECT_STREQ("JEEP", garage->m_nameLabel->getString());
    Tap(kRightButton);
    EXPECT_STREQ("SELECT_WORLD", garage->m_title->getString());
    EXPECT_STREQ("LEVEL_1:_REACH_345M\nBEST:_1M", garage->m_worldLabel->getString());
    Tap(kRightButton);
    EXPECT_STREQ("UPGRADE", garage->m_title->getString());
    Tap(kRightButton);

    ZTKWorldScene* run = Shown<ZTKWorldScene>();
    ASSERT_NE(nullptr, run);
    // Touch id 1 is held for 600 frames, and the pedal is checked before the touch is lifted.
    EngineHarness::touchBegin(1, kGasPedal);
    EngineHarness::stepFrames(10 * kFramesPerSecond);
    EXPECT_TRUE(run->m_gasPressed);
    EngineHarness::touchEnd(1, kGasPedal);
    EngineHarness::stepFrame();
    // Read from the core after the run so the garage's label can be checked against it: a best of
    // 120, for example, must show as BEST:_120M.
    const int best = g_ZTKCore->GetBestDistanceForWorld(ZTKWorldGreen);
    EXPECT_GT(best, 50) << "ten seconds of gas drive the jeep well up the road";

    Tap(kPauseButton);
    EXPECT_TRUE(g_ZTKCore->IsPause());
    Tap(kMainMenu);
    EngineHarness::stepFrame();
    GUIBase* back = Shown<GUIBase>();
    ASSERT_NE(nullptr, back);
    EXPECT_FALSE(g_ZTKCore->IsPause());
    EXPECT_FALSE(back->m_loader->isVisible());
    EXPECT_STREQ("SELECT_CAR", back->m_title->getString());
    Tap(kRightButton);
    EXPECT_STREQ("SELECT_WORLD", back->m_title->getString());
    const std::string bestLine = "BEST:_" + std::to_string(best) + "M";
    EXPECT_NE(std::string::npos, std::string(back->m_worldLabel->getString()).find(bestLine))
        << back->m_worldLabel->getString();
}

// With 60000 coins, the armored car costs 50000 and leaves 10000, and the engine level costs 2000
// more and leaves 8000.
TEST_F(WholeGameTest, SavedCoinsBuyTheArmoredCarAndAnEngineLevelForTheNextRun) {
    std::vector<int32_t> values = FreshSaveValues();
    values[1] = 60000;
    WriteSave(values);
    AppDelegate app;
    GUIBase* garage = Launch(app);
    ASSERT_NE(nullptr, garage);
    EXPECT_STREQ("60000", garage->m_balanceLabel->getString());

    Tap(kRightArrow);
    EXPECT_STREQ("ARMORED", garage->m_nameLabel->getString());
    Tap(kLeftButton);
    ASSERT_NE(nullptr, garage->m_openBox) << "BUY opens the buy box";
    Tap(kApprove);
    EXPECT_EQ(ZTKCarArmored, g_ZTKCore->GetNumberOfCar());
    EXPECT_STREQ("10000", garage->m_balanceLabel->getString());

    Tap(kRightButton);
    Tap(kRightButton);
    EXPECT_STREQ("UPGRADE", garage->m_title->getString());
    Tap(kEngineUpgrade);
    ASSERT_NE(nullptr, garage->m_openBox);
    Tap(kApprove);
    EXPECT_STREQ("2/10", garage->m_upgradeLabels[3]->getString());
    EXPECT_STREQ("8000", garage->m_balanceLabel->getString());

    // A fresh settings object read from disk shows that the purchases were saved, not only shown
    // on labels.
    ZTKSettings saved;
    saved.ReadParams();
    int coins = 0, car = 0, engine = 0;
    saved.GetMoneyCount(coins);
    saved.GetCarNumber(car);
    saved.GetUpdEngineLevel(engine, ZTKCarArmored);
    EXPECT_EQ(8000, coins);
    EXPECT_EQ(ZTKCarArmored, car);
    EXPECT_EQ(2, engine);

    Tap(kRightButton);
    ZTKWorldScene* run = Shown<ZTKWorldScene>();
    ASSERT_NE(nullptr, run);
    EngineHarness::stepFrame();
    // The cache returns its texture for that image, so equal pointers mean the run's body wears
    // the armored car's picture.
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage("img/car2_car.png"),
              run->m_carBody->getTexture());
    Car* vehicle = g_ZTKCore->GetCarPtr();
    ASSERT_NE(nullptr, vehicle);
    // The armored car's push at engine level 2 and tires level 1, from rest.
    // The back wheel is the body standing where the car says its back wheel is.
    b2Body* backWheel = nullptr;
    // Picks the body whose position exactly equals the car's back wheel position; when several
    // match, the last one in the list is kept.
    for (b2Body* body = g_ZTKCore->GetWorld()->GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 p = body->GetPosition();
        if (p.x == vehicle->GetBackWheelPos().x && p.y == vehicle->GetBackWheelPos().y) {
            backWheel = body;
        }
    }
    ASSERT_NE(nullptr, backWheel);
    // Zeroed so the push alone sets the spin; spin times inertia gives the push, expected as 0.8 +
    // 0.34 + 0.01 = 1.15 within 1e-5, and negated because the push turns the wheel the negative
    // way.
    backWheel->SetAngularVelocity(0);
    vehicle->PedalGasPush();
    EXPECT_NEAR(0.8 + 2 * 0.17 + 0.01, -backWheel->GetAngularVelocity() * backWheel->GetInertia(),
                1e-5);
}

}  // namespace
