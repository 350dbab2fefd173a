/*
 * Advances and draws one frame at a time. mainLoop turns the wall clock into a delta and passes it
 * to mainLoopWithDelta. That call first handles a pending exit, a stopped animation and a delta
 * forced to zero, then calls drawScene and empties the autorelease pool. drawScene brings in a
 * pending scene, advances actions and then scheduled updates unless paused, and draws only when
 * the view has a GL context. Scene changes are deferred: replaceScene only holds the new scene in
 * the next-scene slot until the following frame.
 */
#include "CCDirector.h"

#include <SDL_timer.h>

#include "CCActionManager.h"
#include "CCAutoreleasePool.h"
#include "CCEGLView.h"
#include "CCKeypadDispatcher.h"
#include "CCScene.h"
#include "CCScheduler.h"
#include "CCTouchDispatcher.h"
#include "ccGLMatrix.h"
#include "ccGLStateCache.h"
#include "platform/ProcessExit.h"

namespace cocos2d {

namespace {
// While paused the scene is drawn this often, so it stays on screen cheaply.
constexpr double kPausedFrameInterval = 0.25;
}  // namespace

CCDirector* CCDirector::sharedDirector() {
    // Never destroyed: nodes may still die during process exit.
    static CCDirector* director = new CCDirector();
    return director;
}

// The scheduler, action manager and both dispatchers are created here holding one reference each,
// which the destructor releases. The delta starts forced to zero, so the first frame advances
// nothing. The default interval is 60 frames a second.
CCDirector::CCDirector()
    : m_pobOpenGLView(nullptr),
      m_pRunningScene(nullptr),
      m_pNextScene(nullptr),
      m_pScheduler(new CCScheduler()),
      m_pActionManager(new CCActionManager()),
      m_pTouchDispatcher(new CCTouchDispatcher()),
      m_pKeypadDispatcher(new CCKeypadDispatcher()),
      m_dAnimationInterval(1.0 / 60),
      m_fDeltaTime(0),
      m_uTotalFrames(0),
      m_uDrawnFrames(0),
      m_lastFrameTicks(0),
      m_bPaused(false),
      m_bInvalid(false),
      m_bNextDeltaTimeZero(true),
      m_bPurgeDirectorInNextLoop(false),
      m_bDisplayStats(false) {}

CCDirector::~CCDirector() {
    CC_SAFE_RELEASE(m_pRunningScene);
    CC_SAFE_RELEASE(m_pNextScene);
    m_pScheduler->release();
    m_pActionManager->release();
    m_pTouchDispatcher->release();
    m_pKeypadDispatcher->release();
}

// The view is not retained. The touch dispatcher is installed only when no delegate is set yet.
void CCDirector::setOpenGLView(CCEGLView* view) {
    m_pobOpenGLView = view;
    // A receiver already in place (a test's recorder) keeps the touches.
    if (view && !view->getTouchDelegate()) view->setTouchDelegate(m_pTouchDispatcher);
}

void CCDirector::runWithScene(CCScene* scene) {
    replaceScene(scene);
}

// A null scene, or the scene already pending, is ignored. If the scene is replaced twice before a
// frame runs, the earlier pending scene is released without ever being entered.
void CCDirector::replaceScene(CCScene* scene) {
    if (!scene || scene == m_pNextScene) return;
    scene->retain();
    CC_SAFE_RELEASE(m_pNextScene);
    m_pNextScene = scene;
}

// Callers check that a next scene exists. The running slot takes over the pending scene's
// reference, and the old scene is fully exited, cleaned up and released before the new one gets
// onEnter.
void CCDirector::switchToNextScene() {
    CCScene* old = m_pRunningScene;
    m_pRunningScene = m_pNextScene;
    m_pNextScene = nullptr;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    m_pRunningScene->onEnter();
    m_pRunningScene->onEnterTransitionDidFinish();
}

void CCDirector::pause() {
    m_bPaused = true;
}

// The next frame's delta is forced to zero, so a pause of, say, 5 s is not delivered to actions as
// one 5 s step.
void CCDirector::resume() {
    if (!m_bPaused) return;
    m_bPaused = false;
    m_bNextDeltaTimeZero = true;
}

void CCDirector::end() {
    m_bPurgeDirectorInNextLoop = true;
}

void CCDirector::setAnimationInterval(double interval) {
    m_dAnimationInterval = interval;
}

// While paused this gives 0.25, so the loop waits 4 times longer than at a 1/60 interval but still
// redraws.
double CCDirector::getFrameInterval() const {
    return m_bPaused ? kPausedFrameInterval : m_dAnimationInterval;
}

// Stopped frames return before drawScene, so the autorelease pool is not emptied either until
// animation starts again.
void CCDirector::stopAnimation() {
    m_bInvalid = true;
}

void CCDirector::startAnimation() {
    m_bInvalid = false;
    m_bNextDeltaTimeZero = true;
}

CCSize CCDirector::getWinSize() const {
    return m_pobOpenGLView ? m_pobOpenGLView->getDesignResolutionSize() : CCSize();
}

// The first call sees zero ticks and gets a delta of 0. After that a gap of 16 ms gives 0.016. The
// tick count is stored even when the frame is then skipped.
void CCDirector::mainLoop() {
    unsigned long long now = SDL_GetTicks64();
    float dt = m_lastFrameTicks == 0 ? 0 : static_cast<float>(now - m_lastFrameTicks) / 1000.0f;
    m_lastFrameTicks = now;
    mainLoopWithDelta(dt);
}

void CCDirector::mainLoopWithDelta(float dt) {
    // The exit comes before the stopped check, so end() takes effect even while animation is
    // stopped.
    if (m_bPurgeDirectorInNextLoop) ccExitProcess(0);
    if (m_bInvalid) return;
    if (m_bNextDeltaTimeZero) {
        dt = 0;
        m_bNextDeltaTimeZero = false;
    }
    drawScene(dt);
    CCAutoreleasePool::sharedPool()->clear();
}

// The total count rises only on unpaused frames. The drawn count rises before the view check, so
// it also counts frames run without a window.
void CCDirector::drawScene(float dt) {
    m_fDeltaTime = dt;
    if (m_pNextScene) switchToNextScene();
    if (!m_bPaused) {
        m_pActionManager->update(dt);
        m_pScheduler->update(dt);
        ++m_uTotalFrames;
    }
    ++m_uDrawnFrames;
    if (!m_pobOpenGLView || !m_pobOpenGLView->isOpenGLReady()) return;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    setProjection();
    if (m_pRunningScene) m_pRunningScene->visit();
    m_pobOpenGLView->swapBuffers();
}

// Expects a view, which it uses without a check. The orthographic projection spans 0 to the design
// width and height, so one design unit maps to one projection unit. The blend takes source colours
// as already multiplied by alpha.
void CCDirector::setProjection() {
    m_pobOpenGLView->applyDesignViewport();
    CCSize size = getWinSize();
    ccGLMatrixMode(CC_GL_PROJECTION);
    ccGLLoadMatrix(ccMat4Ortho(0, size.width, 0, size.height));
    ccGLMatrixMode(CC_GL_MODELVIEW);
    ccGLLoadIdentity();
    glEnable(GL_BLEND);
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace cocos2d
