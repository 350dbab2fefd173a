/*
 * Sets the target's position on each update from blend of the start and end points at progress t.
 */
#include "CCMoveTo.h"

#include "CCNode.h"

namespace cocos2d {

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position) {
    CCMoveTo* action = new CCMoveTo();
    action->initWithDuration(duration);
    action->m_end = position;
    action->autorelease();
    return action;
}

void CCMoveTo::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    // Read here, not in create, so the move starts wherever the node is when the action begins.
    m_start = target->getPosition();
}

void CCMoveTo::update(float t) {
    CCNode* target = getTarget();
    if (!target) return;
    target->setPosition(CCPoint(blend(m_start.x, m_end.x, t), blend(m_start.y, m_end.y, t)));
}

}  // namespace cocos2d
