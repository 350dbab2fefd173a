/*
 * Plays one retained action the given number of times back to back, so its duration is the inner
 * duration times the count. update turns progress into elapsed seconds and has runPieces treat
 * every piece index as the same inner action. m_current stays -1 until a piece starts, which is
 * what stop checks.
 */
#include "CCRepeat.h"

namespace cocos2d {

CCRepeat::~CCRepeat() {
    CC_SAFE_RELEASE(m_inner);
}

CCRepeat* CCRepeat::create(CCFiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    CCRepeat* repeat = new CCRepeat();
    action->retain();
    repeat->m_inner = action;
    repeat->m_times = times;
    repeat->initWithDuration(action->getDuration() * times);
    repeat->autorelease();
    return repeat;
}

void CCRepeat::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_current = -1;
    m_currentStart = 0;
}

void CCRepeat::update(float t) {
    runPieces(
        static_cast<double>(t) * m_duration, static_cast<int>(m_times),
        [this](int) { return m_inner; }, m_current, m_currentStart);
}

void CCRepeat::stop() {
    if (m_current >= 0) m_inner->stop();
    m_current = -1;
    CCActionInterval::stop();
}

}  // namespace cocos2d
