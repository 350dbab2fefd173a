// Where the hub sets each car down on its run's first step, from the race
// scene's sprite sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PhysicsScale.h"
#include "RaceRun.h"

using ztk_test::RaceRunTest;

namespace {

// Gives, for each car, the wheels' x positions as fractions of half the car body width. It also
// holds the divisor applied to the wheel width when lowering each wheel, and the seat offset as a
// fraction of the driver's body height plus a raise in pixels.
struct Layout {
    int car;
    double frontX, backX, wheelDivisor;
    double seatOfBodyHeight, seatRaise;
};

class CarPlacementTest : public RaceRunTest, public ::testing::WithParamInterface<Layout> {};

std::string CarName(const ::testing::TestParamInfo<Layout>& info) {
    return "Car" + std::to_string(info.param.car);
}

}  // namespace

TEST_P(CarPlacementTest, BodiesStandWhereTheCarsLayoutPutsThem) {
    const Layout c = GetParam();
    StartRun(c.car);
    g_ZTKCore->DoStep(0);  // creates the bodies without moving them
    ZTKWorldScene* s = g_ZTKCore->GetMainWorldScene();
    const double FW = s->GetFrontWheelW(), BW = s->GetBackWheelW();
    const double CW = s->GetCarBodyW(), CH = s->GetCarBodyH();
    const double MBW = s->GetManBodyW(), MBH = s->GetManBodyH(), MHH = s->GetManHeadH();
    // Every sprite size must be non-zero, or the expected offsets below would reduce to trivial
    // values.
    ASSERT_GT(FW * BW * CW * CH * MBW * MBH * MHH, 0);

    // Pixels relative to the chassis, which stands at half a design width.
    const b2Vec2 chassis = car()->GetBodyPos();
    // Converts a body position into pixels relative to the chassis. Any shift applied to the whole
    // car then cancels out, and only the layout's internal offsets are compared.
    auto offset = [&](b2Vec2 p) {
        return b2Vec2((p.x - chassis.x) * kPixelsPerMetre, (p.y - chassis.y) * kPixelsPerMetre);
    };
    EXPECT_FLOAT_EQ(chassis.x, 500.0f / kPixelsPerMetre);
    // The expected values are in the 600-pixel-high design space. Only their differences from this
    // chassis height are compared.
    const double chassisY = 600 - BW / 2;
    const double frontY = 600 - CH / 2 - FW / c.wheelDivisor;
    const double backY = 600 - CH / 2 - BW / c.wheelDivisor;
    // The Ghost Rider's seat is -MBH·0.5 + 10 px. For the Jeep, both factors are 0, so its seat is
    // 0.
    const double seat = -MBH * c.seatOfBodyHeight + c.seatRaise;
    const double tolerance = 1e-2;
    // For example, the Jeep's front wheel with a 160 px body should sit 0.57 × 80 = 45.6 px ahead
    // of the chassis.
    EXPECT_NEAR(offset(car()->GetFrontWheelPos()).x, c.frontX * CW / 2, tolerance);
    EXPECT_NEAR(offset(car()->GetFrontWheelPos()).y, frontY - chassisY, tolerance);
    EXPECT_NEAR(offset(car()->GetBackWheelPos()).x, -c.backX * CW / 2, tolerance);
    EXPECT_NEAR(offset(car()->GetBackWheelPos()).y, backY - chassisY, tolerance);
    EXPECT_NEAR(offset(car()->GetBodyOfDriverPos()).x, -MBW / 8, tolerance);
    EXPECT_NEAR(offset(car()->GetBodyOfDriverPos()).y, 600 - MBH / 5 + seat - chassisY, tolerance);
    EXPECT_NEAR(offset(car()->GetHeadOfDriverPos()).x, -MBW / 2.5, tolerance);
    EXPECT_NEAR(offset(car()->GetHeadOfDriverPos()).y, 600 + MHH / 12 + seat - chassisY, tolerance);

    // The lower wheel's centre is its radius plus 2 px above the ground.
    const double ground = g_ZTKCore->GetYbyXVector()[500];
    const double lowest =
        std::min(car()->GetFrontWheelPos().y, car()->GetBackWheelPos().y) * kPixelsPerMetre;
    EXPECT_NEAR(lowest, ground + std::max(FW, BW) / 2 + 2, tolerance);
}

// The three playable cars, each with its own layout factors.
INSTANTIATE_TEST_SUITE_P(PlayableCars, CarPlacementTest,
                         ::testing::Values(Layout{ZTKCarJeep, 0.57, 0.53, 1.4, 0, 0},
                                           Layout{ZTKCarArmored, 0.53, 0.53, 1.6, 1 / 2.5, 0},
                                           Layout{ZTKCarGhostRider, 0.7, 0.7, 1.8, 0.5, 10}),
                         CarName);
