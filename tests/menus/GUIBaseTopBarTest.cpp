#include "GarageTest.h"

using garage_test::GarageTest;
using ztk_test::ColorNear;
using ztk_test::EngineHarness;

namespace {

// The top bar behind the title runs to the right edge of the design, with no
// darker seam along it.
TEST_F(GarageTest, TheTopBarReachesTheRightEdge) {
    ASSERT_NE(nullptr, OpenGarage());
    EngineHarness::stepFrames(125);
    for (float y : {590.0f, 575.0f, 535.0f}) {
        SCOPED_TRACE(y);
        const cocos2d::ccColor4B inside = EngineHarness::pixelAt({960, y});
        for (float x : {995.0f, 997.0f, 999.0f}) {
            EXPECT_TRUE(ColorNear(EngineHarness::pixelAt({x, y}), inside)) << x;
        }
    }
}

}  // namespace
