/*
 * Gives a full-screen node touch and keypad input, bound to its time in the running scene. The
 * enable flags can be set at any time; registration with the director's dispatchers happens only
 * while the layer is running, on enabling or in onEnter, and onExit removes the layer from both
 * dispatchers. The touch callbacks are empty defaults for subclasses to override.
 */
#include "CCLayer.h"

#include "CCDirector.h"
#include "CCKeypadDispatcher.h"
#include "CCTouchDispatcher.h"

namespace cocos2d {

CCLayer::CCLayer() : m_bTouchEnabled(false), m_bKeypadEnabled(false) {
    // The layer is placed by its origin, so a position of (0, 0) covers the design window.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Layers are used straight from the constructor, so they get their size here.
    setContentSize(CCDirector::sharedDirector()->getWinSize());
}

CCLayer::~CCLayer() {}

bool CCLayer::init() {
    // Repeats the constructor's sizing, so a layer made through create gets the window size at
    // that moment.
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

void CCLayer::onEnter() {
    // Registration waits until the layer enters the scene; a flag set earlier takes effect here.
    if (m_bTouchEnabled) registerWithTouchDispatcher();
    if (m_bKeypadEnabled) CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(this);
    CCNode::onEnter();
}

void CCLayer::onExit() {
    // A layer that left the scene gets no more input.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(this);
    CCNode::onExit();
}

void CCLayer::setTouchEnabled(bool enabled) {
    // An unchanged value does nothing, so enabling twice never registers twice.
    if (m_bTouchEnabled == enabled) return;
    m_bTouchEnabled = enabled;
    // When not running only the flag changes; onEnter or onExit applies it later.
    if (!m_bRunning) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
}

void CCLayer::setKeypadEnabled(bool enabled) {
    if (m_bKeypadEnabled == enabled) return;
    m_bKeypadEnabled = enabled;
    if (!m_bRunning) return;
    CCKeypadDispatcher* keypad = CCDirector::sharedDirector()->getKeypadDispatcher();
    if (enabled) {
        keypad->addDelegate(this);
    } else {
        keypad->removeDelegate(this);
    }
}

// Standard (multi-touch) delegate at priority 0 unless a layer asks otherwise.
void CCLayer::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(this, 0);
}

bool CCLayer::ccTouchBegan(CCTouch*, CCEvent*) {
    // Declines every targeted touch unless a subclass claims it.
    return false;
}
void CCLayer::ccTouchMoved(CCTouch*, CCEvent*) {}
void CCLayer::ccTouchEnded(CCTouch*, CCEvent*) {}
void CCLayer::ccTouchCancelled(CCTouch*, CCEvent*) {}
void CCLayer::ccTouchesBegan(CCSet*, CCEvent*) {}
void CCLayer::ccTouchesMoved(CCSet*, CCEvent*) {}
void CCLayer::ccTouchesEnded(CCSet*, CCEvent*) {}
void CCLayer::ccTouchesCancelled(CCSet*, CCEvent*) {}

}  // namespace cocos2d
