#include "CCLayer.h"

#include "CCDirector.h"

namespace cocos2d {

CCLayer::CCLayer()
    : m_bTouchEnabled(false), m_bKeypadEnabled(false), m_bAccelerometerEnabled(false) {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Layers are used straight from the constructor, so they get their size here.
    setContentSize(CCDirector::sharedDirector()->getWinSize());
}

CCLayer::~CCLayer() {}

CCLayer* CCLayer::create() {
    CCLayer* layer = new CCLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCLayer::init() {
    setContentSize(CCDirector::sharedDirector()->getWinSize());
    return true;
}

void CCLayer::onEnter() {
    if (m_bTouchEnabled) registerWithTouchDispatcher();
    CCNode::onEnter();
}

void CCLayer::onExit() {
    CCNode::onExit();
}

void CCLayer::setTouchEnabled(bool enabled) {
    if (m_bTouchEnabled == enabled) return;
    m_bTouchEnabled = enabled;
    if (m_bRunning && enabled) registerWithTouchDispatcher();
}

void CCLayer::setKeypadEnabled(bool enabled) {
    m_bKeypadEnabled = enabled;
}

void CCLayer::setAccelerometerEnabled(bool enabled) {
    m_bAccelerometerEnabled = enabled;
}

void CCLayer::registerWithTouchDispatcher() {}

bool CCLayer::ccTouchBegan(CCTouch*, CCEvent*) {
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
