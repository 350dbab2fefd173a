/*
 * Tests how the GL view maps between window frames and the 1000 by 600 design space: scaling, the
 * no-border cut and touch delivery. Each test starts the engine through EngineHarness::start with
 * its own frame size, and a TouchRecorder keeps every dispatched touch's event name and
 * design-space location in order. The touch tests check that ids are tracked one by one and that a
 * touch that has ended or been cancelled gets no further events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "TouchRecorder.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::ColorNear;
using ztk_test::EngineHarness;

namespace {

// Allows 1e-3 of error, since the mapping divides by float scales.
void expectNear(const CCPoint& actual, const CCPoint& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(CCEGLView, LargerFrameScalesTheDesignAndMapsTouchesBack) {
    ASSERT_TRUE(EngineHarness::start(1280, 768));
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // 1280 / 1000 and 768 / 600 are both 1.28, so the design fills the frame with nothing cut.
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.28f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.28f);
    ztk_test::TouchRecorder recorder;
    int id = 7;
    float x = 640, y = 384;
    // Frame (640, 384) divided by 1.28 is design (500, 300); frame y grows downward, so the
    // frame's lower left corner (0, 768) comes back as design (0, 0).
    view->handleTouchesBegin(1, &id, &x, &y);
    x = 0;
    y = 768;
    view->handleTouchesMove(1, &id, &x, &y);
    view->handleTouchesEnd(1, &id, &x, &y);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"began 7", "moved 7", "ended 7"}));
    ASSERT_EQ(recorder.locations.size(), 3u);
    expectNear(recorder.locations[0], ccp(500, 300));
    expectNear(recorder.locations[1], ccp(0, 0));
}

TEST(CCEGLView, NoBorderCutIsSplitEquallyAtBothEdges) {
    ASSERT_TRUE(EngineHarness::start(1024, 600));
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    // The frame's ratios are 1.024 across and 1.0 down; the larger one scales both axes, so the
    // design is 614.4 frame pixels high in a 600 pixel frame.
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.024f);
    // 14.4 frame pixels of height are cut, 7.2 at each edge.
    expectNear(view->frameToDesign(ccp(512, 300)), ccp(500, 300));
    // The frame's bottom edge meets design y 7.2 / 1.024, about 7.03, the lowest visible design
    // row, which getVisibleOrigin reports as well.
    expectNear(view->frameToDesign(ccp(0, 600)), ccp(0, 7.2f / 1.024f));
    expectNear(view->frameToDesign(ccp(1024, 0)), ccp(1000, 600 - 7.2f / 1.024f));
    expectNear(view->getVisibleOrigin(), ccp(0, 7.2f / 1.024f));

    // The picture is cut the same way: a red design square (0, 0)-(10, 10)
    // shows only its top 3 design pixels in the frame's lowest rows.
    CCLayer* layer = CCLayer::create();
    CCSprite* square =
        CCSprite::createWithTexture(EngineHarness::solidTexture(10, 10, ccc4(255, 0, 0, 255)));
    square->setPosition(ccp(5, 5));
    layer->addChild(square);
    EngineHarness::showLayer(layer);
    ccColor4B bottomRow = {0, 0, 0, 0};
    glReadPixels(5, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bottomRow);
    EXPECT_TRUE(ColorNear(bottomRow, ccc4(255, 0, 0, 255)));
    ccColor4B aboveSquare = {0, 0, 0, 0};
    // glReadPixels counts rows from the bottom; frame row 4 is design y 7.03 + 4 / 1.024, about
    // 10.9, above the 10 px square, so it shows the black clear colour.
    glReadPixels(5, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &aboveSquare);
    EXPECT_TRUE(ColorNear(aboveSquare, ccc4(0, 0, 0, 255)));
}

TEST(CCEGLView, MultiTouchKeepsEachFingerApart) {
    ASSERT_TRUE(EngineHarness::start());
    ztk_test::TouchRecorder recorder;
    EngineHarness::touchBegin(1, ccp(100, 100));
    EngineHarness::touchBegin(2, ccp(900, 100));
    EngineHarness::touchMove(2, ccp(800, 200));
    EngineHarness::touchEnd(1, ccp(100, 100));
    // Unknown ids are dropped.
    EngineHarness::touchMove(1, ccp(300, 300));
    EngineHarness::touchEnd(2, ccp(800, 200));
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"began 1", "began 2", "moved 2", "ended 1", "ended 2"}));
    expectNear(recorder.locations[2], ccp(800, 200));
}

TEST(CCEGLView, ACancelledTouchIsDeliveredOnceAndThenGone) {
    ASSERT_TRUE(EngineHarness::start());
    ztk_test::TouchRecorder recorder;
    EngineHarness::touchBegin(3, ccp(100, 100));
    EngineHarness::touchCancel(3, ccp(200, 100));
    // Neither this move nor the end that follows is delivered; the id can then begin afresh.
    EngineHarness::touchMove(3, ccp(300, 100));
    EngineHarness::touchEnd(3, ccp(300, 100));
    EngineHarness::touchBegin(3, ccp(400, 100));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"began 3", "cancelled 3", "began 3"}));
}

}  // namespace
