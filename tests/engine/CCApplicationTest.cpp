#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cocos2d.h"

using namespace cocos2d;

namespace {

// Ends the director after some frames, reporting whether they were paced:
// the loop starts a frame only once more than the interval's 16 whole
// milliseconds have passed since it started the one before. The director
// reads the clock again a moment later, so a frame held up between the two
// reads (a busy machine) makes the next one look short; but each frame's read
// comes after the loop started the frame before, so the frames after the
// first span at least one interval less than their number.
class EndingLayer : public CCLayer {
  public:
    void onEnter() override {
        CCLayer::onEnter();
        scheduleUpdate();
    }
    void update(float dt) override {
        if (++m_frames > 1) m_spanMs += std::lround(dt * 1000);
        if (m_frames != kFrames) return;
        if (m_spanMs >= kPacedMs * (kFrames - 2)) {
            std::fprintf(stderr, "frames paced\n");
        } else {
            std::fprintf(stderr, "frames too soon: %d in %ld ms\n", kFrames - 1, m_spanMs);
        }
        CCDirector::sharedDirector()->end();
    }

  private:
    // Enough frames that a loop starting them after 16 ms falls short.
    static constexpr int kFrames = 30;
    static constexpr long kPacedMs = 17;
    int m_frames = 0;
    long m_spanMs = 0;
};

class LaunchingApp : public CCApplication {
  public:
    explicit LaunchingApp(bool launches) : m_launches(launches) {}
    bool applicationDidFinishLaunching() override {
        if (!m_launches) return false;
        CCDirector* director = CCDirector::sharedDirector();
        director->setOpenGLView(CCEGLView::sharedOpenGLView());
        CCEGLView::sharedOpenGLView()->setDesignResolutionSize(1000, 600, kResolutionNoBorder);
        director->setAnimationInterval(1.0 / 60);
        CCScene* scene = CCScene::create();
        EndingLayer* layer = new EndingLayer();
        layer->autorelease();
        scene->addChild(layer);
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

  private:
    bool m_launches;
};

TEST(CCApplication, RegistersItselfAsTheSharedOne) {
    LaunchingApp app(false);
    EXPECT_EQ(CCApplication::sharedApplication(), &app);
}

TEST(CCApplication, FailedLaunchReturnsZero) {
    LaunchingApp app(false);
    CCEGLView::sharedOpenGLView()->setFrameSize(320, 200);
    EXPECT_EQ(app.run(), 0);
}

TEST(CCApplication, NoWindowEndsRunWithOneBeforeTheLaunch) {
    EXPECT_EXIT(
        {
            // A driver that has no GL: the window cannot be had.
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            LaunchingApp app(true);
            CCEGLView::sharedOpenGLView()->setFrameSize(320, 200);
            std::exit(app.run());
        },
        testing::ExitedWithCode(1), "^ztk: cannot open the game's 320x200 window: [^\n]*\n$");
}

TEST(CCApplication, LoopRunsPacedFramesUntilTheDirectorEnds) {
    EXPECT_EXIT(
        {
            LaunchingApp app(true);
            app.setResourceRootPath("app/native/Resources/");
            CCEGLView::sharedOpenGLView()->setFrameSize(1024, 600);
            app.run();
            std::exit(3);
        },
        testing::ExitedWithCode(0), "frames paced\n$");
}

}  // namespace
