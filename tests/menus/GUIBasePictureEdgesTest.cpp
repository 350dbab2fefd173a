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

// The loading picture's ground reaches the right and bottom edges of the
// screen, with no darker strip along them.
TEST_F(GarageTest, TheLoadingPictureReachesTheRightAndBottomEdges) {
    GUIBase* g = OpenGarage();
    ASSERT_NE(nullptr, g);
    ASSERT_TRUE(g->m_loader->isVisible());
    for (float y : {50.0f, 120.0f}) {
        SCOPED_TRACE(y);
        const cocos2d::ccColor4B inside = EngineHarness::pixelAt({960, y});
        for (float x : {995.0f, 997.0f, 999.0f}) {
            EXPECT_TRUE(ColorNear(EngineHarness::pixelAt({x, y}), inside)) << x;
        }
    }
    for (float x : {700.0f, 900.0f}) {
        SCOPED_TRACE(x);
        const cocos2d::ccColor4B inside = EngineHarness::pixelAt({x, 30});
        for (float y : {5.0f, 3.0f, 0.5f}) {
            EXPECT_TRUE(ColorNear(EngineHarness::pixelAt({x, y}), inside)) << y;
        }
    }
}

}  // namespace
