#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "cocos2d.h"

using namespace cocos2d;

namespace {

// Ends the director after a few frames, reporting whether every frame came
// more than 16 whole milliseconds after the one before.
class EndingLayer : public CCLayer {
  public:
    void onEnter() override {
        CCLayer::onEnter();
        scheduleUpdate();
    }
    void update(float dt) override {
        if (++m_frames > 1 && dt < 0.017f) m_tooSoon = true;
        if (m_frames == 5) {
            std::fprintf(stderr, m_tooSoon ? "a frame came too soon\n" : "frames paced\n");
            CCDirector::sharedDirector()->end();
        }
    }

  private:
    int m_frames = 0;
    bool m_tooSoon = false;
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
