#include <vector>

#include "GarageTest.h"

using garage_test::GarageTest;
using ztk_test::ColorNear;
using ztk_test::EngineHarness;

namespace {

// Each pixel at `edge` looks like the one at `inside`: no seam or strip runs
// along the edge.
void ExpectEdgeLike(const cocos2d::CCPoint& inside, const std::vector<cocos2d::CCPoint>& edge) {
    const cocos2d::ccColor4B color = EngineHarness::pixelAt(inside);
    for (const cocos2d::CCPoint& at : edge) {
        EXPECT_TRUE(ColorNear(EngineHarness::pixelAt(at), color)) << at.x << ", " << at.y;
    }
}

// The top bar behind the title runs to the right edge of the design, with no
// darker seam along it.
TEST_F(GarageTest, TheTopBarReachesTheRightEdge) {
    ASSERT_NE(nullptr, OpenGarage());
    EngineHarness::stepFrames(125);
    for (float y : {590.0f, 575.0f, 535.0f}) {
        ExpectEdgeLike({960, y}, {{995, y}, {997, y}, {999, y}});
    }
}

// The loading picture's ground reaches the right and bottom edges of the
// screen, with no darker strip along them.
TEST_F(GarageTest, TheLoadingPictureReachesTheRightAndBottomEdges) {
    GUIBase* g = OpenGarage();
    ASSERT_NE(nullptr, g);
    ASSERT_TRUE(g->m_loader->isVisible());
    for (float y : {50.0f, 120.0f}) ExpectEdgeLike({960, y}, {{995, y}, {997, y}, {999, y}});
    for (float x : {700.0f, 900.0f}) ExpectEdgeLike({x, 30}, {{x, 5}, {x, 3}, {x, 0.5f}});
}

}  // namespace
