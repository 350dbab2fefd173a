// The cars on the real track in the real race scene, driven frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RaceRun.h"

using ztk_test::RaceRunTest;

namespace {

// The test is run once for each car number.
class CarDriveTest : public RaceRunTest, public ::testing::WithParamInterface<int> {};

// Names each instance "Car" followed by the car number.
std::string CarName(const ::testing::TestParamInfo<int>& info) {
    return "Car" + std::to_string(info.param);
}

}  // namespace

TEST_P(CarDriveTest, LeftAloneItComesToRestOnItsWheelsWithTheDriverAboveTheChassis) {
    StartRun(GetParam());
    for (int i = 0; i < 180; ++i) {
        PhysicsFrame();
        // SpeedDown divides both wheel spins by 1.01 every frame, so the car comes to rest without
        // any input.
        car()->SpeedDown();
    }
    EXPECT_TRUE(car()->IsGroundAndFrontWheelContact());
    EXPECT_TRUE(car()->IsGroundAndBackWheelContact());
    EXPECT_LT(std::fabs(car()->GetBodyAngle()), 0.1f);
    EXPECT_LT(std::fabs(car()->GetSpeed()), 0.2f);
    // The wheels must be below the chassis and the driver's body and head above it, which shows
    // the car has not flipped.
    EXPECT_LT(car()->GetFrontWheelPos().y, car()->GetBodyPos().y);
    EXPECT_LT(car()->GetBackWheelPos().y, car()->GetBodyPos().y);
    EXPECT_GT(car()->GetBodyOfDriverPos().y, car()->GetBodyPos().y);
    EXPECT_GT(car()->GetHeadOfDriverPos().y, car()->GetBodyOfDriverPos().y);
    EXPECT_FALSE(car()->IsDriverAndGroundContact());
}

TEST_P(CarDriveTest, TenSecondsOfGasTakeItAHundredMetresWithTheDriverUnhurt) {
    StartRun(GetParam());
    PhysicsFrame();
    const float startX = car()->GetBodyPos().x;
    int coinsTaken = 0;
    // Together with the first frame this makes 600 frames. Gas is applied on every frame. The test
    // stops at the first frame where the driver touches the ground or the chassis tilts past 1.5
    // rad.
    for (int frame = 1; frame < 600; ++frame) {
        PhysicsFrame();
        car()->PedalGasPush();
        ASSERT_FALSE(car()->IsDriverAndGroundContact()) << frame;
        ASSERT_LT(std::fabs(car()->GetBodyAngle()), 1.5f) << "on its roof at frame " << frame;
        // Adds the contact results for coin indices 0 to 24 on every frame.
        for (unsigned i = 0; i < 25; ++i) coinsTaken += g_ZTKCore->GetMonetAndCarContact(i);
    }
    EXPECT_GE(car()->GetBodyPos().x - startX, 100);
    EXPECT_GT(coinsTaken, 0) << "the first row stands on the way";
    // Using GT against 25 × coinsTaken - 1 means the new-coin count must be at least 25 for each
    // contact counted.
    EXPECT_GT(g_ZTKCore->GetNewCoinsCount(), 25 * coinsTaken - 1);
}

INSTANTIATE_TEST_SUITE_P(PlayableCars, CarDriveTest,
                         ::testing::Values(ZTKCarJeep, ZTKCarArmored, ZTKCarGhostRider), CarName);
