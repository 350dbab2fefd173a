#pragma once

#include "CCGeometry.h"
#include "CCObject.h"

namespace cocos2d {

class CCActionManager;
class CCEGLView;
class CCKeypadDispatcher;
class CCScene;
class CCScheduler;
class CCTouchDispatcher;

// Runs the frame: scene switch, actions, scheduled updates (both skipped while
// paused), draw, swap, autorelease pool. Design size 'win size'.
class CCDirector : public CCObject {
  public:
    static CCDirector* sharedDirector();

    void setOpenGLView(CCEGLView* view);
    CCEGLView* getOpenGLView() const { return m_pobOpenGLView; }

    // Both take effect at the start of the next frame; the replaced scene is
    // left (onExit, cleanup) and released then.
    void runWithScene(CCScene* scene);
    void replaceScene(CCScene* scene);
    CCScene* getRunningScene() const { return m_pRunningScene; }

    // Paused: no actions or updates; the scene is still drawn 4 times a second
    // and input is still delivered.
    void pause();
    void resume();
    bool isPaused() const { return m_bPaused; }
    // The process ends with status 0 on the next frame.
    void end();

    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return m_dAnimationInterval; }
    // The interval the application loop waits between frames now.
    double getFrameInterval() const;
    // Stopped: frames are skipped entirely; events are still handled.
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const { return !m_bInvalid; }
    void setDisplayStats(bool displayStats) { m_bDisplayStats = displayStats; }
    bool isDisplayStats() const { return m_bDisplayStats; }

    // Design size once the view has a design resolution, else the frame size.
    CCSize getWinSize() const;

    CCScheduler* getScheduler() const { return m_pScheduler; }
    CCActionManager* getActionManager() const { return m_pActionManager; }
    // Input keeps flowing through these while the director is paused.
    CCTouchDispatcher* getTouchDispatcher() const { return m_pTouchDispatcher; }
    CCKeypadDispatcher* getKeypadDispatcher() const { return m_pKeypadDispatcher; }

    // One frame if animation runs, with dt from the wall clock.
    void mainLoop();
    // One frame if animation runs, with the given dt (0 right after resume or
    // startAnimation). Tests drive frames through this.
    void mainLoopWithDelta(float dt);
    unsigned int getTotalFrames() const { return m_uTotalFrames; }
    // Frames drawn while paused count too.
    unsigned int getDrawnFrames() const { return m_uDrawnFrames; }
    // The design viewport, its projection, an identity model-view and the
    // sprite blend: what drawing into the window expects (render targets call
    // it to restore).
    void setProjection();

  private:
    CCDirector();
    ~CCDirector() override;
    void drawScene(float dt);
    void switchToNextScene();

    CCEGLView* m_pobOpenGLView;
    CCScene* m_pRunningScene;
    CCScene* m_pNextScene;
    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;
    CCTouchDispatcher* m_pTouchDispatcher;
    CCKeypadDispatcher* m_pKeypadDispatcher;
    double m_dAnimationInterval;
    float m_fDeltaTime;
    unsigned int m_uTotalFrames;
    unsigned int m_uDrawnFrames;
    unsigned long long m_lastFrameTicks;
    bool m_bPaused;
    bool m_bInvalid;
    bool m_bNextDeltaTimeZero;
    bool m_bPurgeDirectorInNextLoop;
    bool m_bDisplayStats;
};

}  // namespace cocos2d
