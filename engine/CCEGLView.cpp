/*
 * Maps between window pixels and design coordinates and delivers touches. The frame size, the
 * design size and the policy give two scale factors and the frame position of the design area's
 * lower left corner. The viewport and both point conversions use these. Live touches are kept by
 * platform id, each holding the reference from its creation until it ends or is cancelled. Each
 * batch goes to the delegate as one set.
 */
#include "CCEGLView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "CCEvent.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "EGLTouchDelegate.h"
#include "platform/SDLWindow.h"

namespace cocos2d {

// Created on first use and never deleted.
CCEGLView* CCEGLView::sharedOpenGLView() {
    static CCEGLView* view = new CCEGLView();
    return view;
}

CCEGLView::CCEGLView()
    : m_eResolutionPolicy(kResolutionUnKnown),
      m_fScaleX(1),
      m_fScaleY(1),
      m_bOpenGLReady(false),
      m_pDelegate(nullptr) {}

// Until a policy is chosen the design size follows the frame, so both scales stay 1.
void CCEGLView::setFrameSize(float width, float height) {
    m_obScreenSize = CCSize(width, height);
    if (m_eResolutionPolicy == kResolutionUnKnown) m_obDesignResolutionSize = m_obScreenSize;
    updateDesignResolution();
}

// A non-positive size is ignored, keeping the previous design and policy.
void CCEGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    m_obDesignResolutionSize = CCSize(width, height);
    m_eResolutionPolicy = policy;
    updateDesignResolution();
}

// For example, a 1280x720 frame with a 960x640 design gives scales of 1.333 and 1.125. NoBorder
// uses 1.333 for both: the design is 853.3 pixels high, so the origin y is (720 - 853.3) / 2 =
// -66.7. ShowAll uses 1.125: the design is 1080 pixels wide, so the origin is (100, 0). ExactFit
// and an unknown policy keep both factors.
void CCEGLView::updateDesignResolution() {
    const CCSize& design = m_obDesignResolutionSize;
    if (design.width <= 0 || design.height <= 0) return;
    m_fScaleX = m_obScreenSize.width / design.width;
    m_fScaleY = m_obScreenSize.height / design.height;
    if (m_eResolutionPolicy == kResolutionNoBorder) {
        m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
    } else if (m_eResolutionPolicy == kResolutionShowAll) {
        m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
    }
    // Centred: an overflow (or bar) is split equally between both edges.
    m_obViewPortOrigin = CCPoint((m_obScreenSize.width - design.width * m_fScaleX) / 2,
                                 (m_obScreenSize.height - design.height * m_fScaleY) / 2);
}

// Only NoBorder cuts the design area. In the example above, 1280 / 1.333 and 720 / 1.333 give a
// visible 960x540; other policies show the whole design.
CCSize CCEGLView::getVisibleSize() const {
    if (m_eResolutionPolicy != kResolutionNoBorder) return m_obDesignResolutionSize;
    return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
}

// Centres the visible part in the design area: (640 - 540) / 2 gives an origin y of 50 for the
// example above.
CCPoint CCEGLView::getVisibleOrigin() const {
    if (m_eResolutionPolicy != kResolutionNoBorder) return CCPoint();
    CCSize visible = getVisibleSize();
    return CCPoint((m_obDesignResolutionSize.width - visible.width) / 2,
                   (m_obDesignResolutionSize.height - visible.height) / 2);
}

// The window size is the frame size truncated to whole pixels.
bool CCEGLView::createWindow() {
    m_bOpenGLReady = SDLWindow::shared()->open(static_cast<int>(m_obScreenSize.width),
                                               static_cast<int>(m_obScreenSize.height));
    return m_bOpenGLReady;
}

void CCEGLView::swapBuffers() {
    if (m_bOpenGLReady) SDLWindow::shared()->swap();
}

// Each value is rounded to the nearest pixel. Under the ShowAll example, the design area (0, 0,
// 960, 640) becomes the viewport (100, 0, 1080, 720).
void CCEGLView::setViewPortInPoints(float x, float y, float w, float h) {
    glViewport(static_cast<GLint>(std::lround(x * m_fScaleX + m_obViewPortOrigin.x)),
               static_cast<GLint>(std::lround(y * m_fScaleY + m_obViewPortOrigin.y)),
               static_cast<GLsizei>(std::lround(w * m_fScaleX)),
               static_cast<GLsizei>(std::lround(h * m_fScaleY)));
}

void CCEGLView::applyDesignViewport() {
    setViewPortInPoints(0, 0, m_obDesignResolutionSize.width, m_obDesignResolutionSize.height);
}

// The frame's y runs down from the top, so it is flipped against the frame height. Under ShowAll,
// frame (100, 720) gives design (0, 0), the lower left corner.
CCPoint CCEGLView::frameToDesign(const CCPoint& framePoint) const {
    return CCPoint((framePoint.x - m_obViewPortOrigin.x) / m_fScaleX,
                   (m_obScreenSize.height - framePoint.y - m_obViewPortOrigin.y) / m_fScaleY);
}

// The exact inverse of frameToDesign.
CCPoint CCEGLView::designToFrame(const CCPoint& designPoint) const {
    return CCPoint(designPoint.x * m_fScaleX + m_obViewPortOrigin.x,
                   m_obScreenSize.height - (designPoint.y * m_fScaleY + m_obViewPortOrigin.y));
}

// The map holds the reference from new for each touch, and the set is released after delivery.
// Touches are recorded even when no delegate is set, so their later phases still match.
void CCEGLView::handleTouchesBegin(int num, const int ids[], const float xs[], const float ys[]) {
    CCSet* set = new CCSet();
    for (int i = 0; i < num; ++i) {
        // A second begin for a live id is a platform glitch; keep the first.
        if (m_touches.count(ids[i])) continue;
        CCTouch* touch = new CCTouch();
        touch->setTouchInfo(ids[i], frameToDesign(CCPoint(xs[i], ys[i])));
        m_touches[ids[i]] = touch;
        set->addObject(touch);
    }
    if (set->count() > 0 && m_pDelegate) {
        CCEvent event;
        m_pDelegate->touchesBegan(set, &event);
    }
    set->release();
}

void CCEGLView::handleTouchesMove(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouchesOfPhase(Phase::Moved, num, ids, xs, ys);
}

void CCEGLView::handleTouchesEnd(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouchesOfPhase(Phase::Ended, num, ids, xs, ys);
}

void CCEGLView::handleTouchesCancel(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouchesOfPhase(Phase::Cancelled, num, ids, xs, ys);
}

// An id that never began, or has already ended, is skipped. A move keeps the touch and updates its
// location. An end or cancel also updates the location, then removes the touch from the map and
// drops the map's reference.
void CCEGLView::handleTouchesOfPhase(Phase phase, int num, const int ids[], const float xs[],
                                     const float ys[]) {
    CCSet* set = new CCSet();
    for (int i = 0; i < num; ++i) {
        auto found = m_touches.find(ids[i]);
        if (found == m_touches.end()) continue;
        CCTouch* touch = found->second;
        touch->setTouchInfo(ids[i], frameToDesign(CCPoint(xs[i], ys[i])));
        set->addObject(touch);
        if (phase != Phase::Moved) {
            // The set keeps the touch alive through the delivery.
            m_touches.erase(found);
            touch->release();
        }
    }
    // Nothing is delivered when no id matched or no delegate is set.
    if (set->count() > 0 && m_pDelegate) {
        CCEvent event;
        if (phase == Phase::Moved) {
            m_pDelegate->touchesMoved(set, &event);
        } else if (phase == Phase::Ended) {
            m_pDelegate->touchesEnded(set, &event);
        } else {
            m_pDelegate->touchesCancelled(set, &event);
        }
    }
    set->release();
}

}  // namespace cocos2d
