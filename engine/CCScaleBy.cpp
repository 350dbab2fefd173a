/*
 * Scales a node's x and y by factors relative to the scale it has when started. startWithTarget
 * records the start scales, and update blends each one from start to start times factor at
 * progress t.
 */
#include "CCScaleBy.h"

#include "CCNode.h"

namespace cocos2d {

CCScaleBy* CCScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

CCScaleBy* CCScaleBy::create(float duration, float scaleX, float scaleY) {
    CCScaleBy* action = new CCScaleBy();
    action->initWithDuration(duration);
    action->m_factorX = scaleX;
    action->m_factorY = scaleY;
    action->autorelease();
    return action;
}

void CCScaleBy::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void CCScaleBy::update(float t) {
    CCNode* target = getTarget();
    if (!target) return;
    target->setScaleX(blend(m_startX, m_startX * m_factorX, t));
    target->setScaleY(blend(m_startY, m_startY * m_factorY, t));
}

}  // namespace cocos2d
