#include <gtest/gtest.h>

#include <vector>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::ColorNear;
using ztk_test::EngineHarness;

namespace {

struct SeenTouch {
    char phase;
    int id;
    CCPoint location;
};

class RecordingDelegate : public EGLTouchDelegate {
  public:
    void touchesBegan(CCSet* touches, CCEvent*) override { record('b', touches); }
    void touchesMoved(CCSet* touches, CCEvent*) override { record('m', touches); }
    void touchesEnded(CCSet* touches, CCEvent*) override { record('e', touches); }
    void touchesCancelled(CCSet* touches, CCEvent*) override { record('c', touches); }
    std::vector<SeenTouch> seen;

  private:
    void record(char phase, CCSet* touches) {
        for (CCObject* object : *touches) {
            CCTouch* touch = static_cast<CCTouch*>(object);
            seen.push_back(SeenTouch{phase, touch->getID(), touch->getLocation()});
        }
    }
};

void expectNear(const CCPoint& actual, const CCPoint& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(CCEGLView, LargerFrameScalesTheDesignAndMapsTouchesBack) {
    ASSERT_TRUE(EngineHarness::start(1280, 768));
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.28f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.28f);
    RecordingDelegate delegate;
    view->setTouchDelegate(&delegate);
    int id = 7;
    float x = 640, y = 384;
    view->handleTouchesBegin(1, &id, &x, &y);
    x = 0;
    y = 768;
    view->handleTouchesMove(1, &id, &x, &y);
    view->handleTouchesEnd(1, &id, &x, &y);
    view->setTouchDelegate(nullptr);
    ASSERT_EQ(delegate.seen.size(), 3u);
    EXPECT_EQ(delegate.seen[0].phase, 'b');
    EXPECT_EQ(delegate.seen[0].id, 7);
    expectNear(delegate.seen[0].location, ccp(500, 300));
    expectNear(delegate.seen[1].location, ccp(0, 0));
    EXPECT_EQ(delegate.seen[2].phase, 'e');
}

TEST(CCEGLView, NoBorderCutIsSplitEquallyAtBothEdges) {
    ASSERT_TRUE(EngineHarness::start(1024, 600));
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.024f);
    // 14.4 frame pixels of height are cut, 7.2 at each edge.
    expectNear(view->frameToDesign(ccp(512, 300)), ccp(500, 300));
    expectNear(view->frameToDesign(ccp(0, 600)), ccp(0, 7.2f / 1.024f));
    expectNear(view->frameToDesign(ccp(1024, 0)), ccp(1000, 600 - 7.2f / 1.024f));
    expectNear(view->getVisibleOrigin(), ccp(0, 7.2f / 1.024f));

    // The picture is cut the same way: a red design square (0, 0)-(10, 10)
    // shows only its top 3 design pixels in the frame's lowest rows.
    CCLayer* layer = new CCLayer();
    layer->autorelease();
    CCSprite* square =
        CCSprite::createWithTexture(EngineHarness::solidTexture(10, 10, ccc4(255, 0, 0, 255)));
    square->setPosition(ccp(5, 5));
    layer->addChild(square);
    EngineHarness::showLayer(layer);
    ccColor4B bottomRow = {0, 0, 0, 0};
    glReadPixels(5, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &bottomRow);
    EXPECT_TRUE(ColorNear(bottomRow, ccc4(255, 0, 0, 255)));
    ccColor4B aboveSquare = {0, 0, 0, 0};
    glReadPixels(5, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &aboveSquare);
    EXPECT_TRUE(ColorNear(aboveSquare, ccc4(0, 0, 0, 255)));
}

TEST(CCEGLView, MultiTouchKeepsEachFingerApart) {
    ASSERT_TRUE(EngineHarness::start());
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    RecordingDelegate delegate;
    view->setTouchDelegate(&delegate);
    EngineHarness::touchBegin(1, ccp(100, 100));
    EngineHarness::touchBegin(2, ccp(900, 100));
    EngineHarness::touchMove(2, ccp(800, 200));
    EngineHarness::touchEnd(1, ccp(100, 100));
    // Unknown ids are dropped.
    EngineHarness::touchMove(1, ccp(300, 300));
    EngineHarness::touchEnd(2, ccp(800, 200));
    view->setTouchDelegate(nullptr);
    ASSERT_EQ(delegate.seen.size(), 5u);
    EXPECT_EQ(delegate.seen[2].phase, 'm');
    EXPECT_EQ(delegate.seen[2].id, 2);
    expectNear(delegate.seen[2].location, ccp(800, 200));
    EXPECT_EQ(delegate.seen[3].id, 1);
    EXPECT_EQ(delegate.seen[4].id, 2);
}

}  // namespace
