/*
 * Keeps one retained interval action running without end. step advances it, and each time it
 * finishes it is stopped and restarted on the same target with its overshoot carried over. isDone
 * is always false, so only stop ends it.
 */
#include "CCRepeatForever.h"

#include <algorithm>

#include "CCActionInterval.h"

namespace cocos2d {

CCRepeatForever::~CCRepeatForever() {
    CC_SAFE_RELEASE(m_inner);
}

CCRepeatForever* CCRepeatForever::create(CCActionInterval* action) {
    if (!action) return nullptr;
    CCRepeatForever* repeat = new CCRepeatForever();
    action->retain();
    repeat->m_inner = action;
    repeat->autorelease();
    return repeat;
}

void CCRepeatForever::startWithTarget(CCNode* target) {
    CCAction::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void CCRepeatForever::step(float dt) {
    m_inner->step(dt);
    while (m_inner->isDone()) {
        // Time past the end: duration 1.0 and elapsed 1.25 give 0.25, which the new run steps at
        // once; if that also finishes, the loop restarts it again.
        double over = std::max(0.0, m_inner->getElapsed() - m_inner->getDuration());
        m_inner->stop();
        m_inner->startWithTarget(getTarget());
        // An action of no length would restart for ever within one frame.
        if (m_inner->getDuration() <= CCActionInterval::kTimeEpsilon) break;
        m_inner->step(static_cast<float>(over));
    }
}

void CCRepeatForever::stop() {
    m_inner->stop();
    CCAction::stop();
}

}  // namespace cocos2d
