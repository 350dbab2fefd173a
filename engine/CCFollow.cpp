/*
 * Keeps a followed node at the screen centre by moving the action's target each step, optionally
 * held inside a boundary rectangle.
 */
#include "CCFollow.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCNode.h"

namespace cocos2d {

namespace {

// Low above high means the rectangle is narrower than the screen along this axis, so the midpoint
// centres it.
float clampAxis(float value, float low, float high) {
    if (low > high) return (low + high) / 2;
    return std::min(std::max(value, low), high);
}

}  // namespace

CCFollow::~CCFollow() {
    CC_SAFE_RELEASE(m_followed);
}

// A null node gives no action. The followed node is retained until the action is destroyed.
CCFollow* CCFollow::create(CCNode* followed) {
    if (!followed) return nullptr;
    CCFollow* follow = new CCFollow();
    followed->retain();
    follow->m_followed = followed;
    follow->autorelease();
    return follow;
}

CCFollow* CCFollow::create(CCNode* followed, const CCRect& boundary) {
    CCFollow* follow = create(followed);
    if (follow) {
        follow->m_bounded = true;
        follow->m_boundary = boundary;
    }
    return follow;
}

// For example, a 480x320 screen, a boundary (0, 0, 1000, 320) and a followed node at (100, 160)
// give x = 240 - 100 = 140. That is clamped to the range -520..0, so x is 0 and the left edge
// stays put. A node at 900 gives -660, clamped to -520.
void CCFollow::step(float) {
    CCNode* target = getTarget();
    if (!target) return;
    CCSize screen = CCDirector::sharedDirector()->getWinSize();
    CCPoint followed = m_followed->getPosition();
    float x = screen.width / 2 - followed.x;
    float y = screen.height / 2 - followed.y;
    if (m_bounded) {
        const CCRect& r = m_boundary;
        x = clampAxis(x, screen.width - r.origin.x - r.size.width, -r.origin.x);
        y = clampAxis(y, screen.height - r.origin.y - r.size.height, -r.origin.y);
    }
    target->setPosition(CCPoint(x, y));
}

}  // namespace cocos2d
