/*
 * Runs retained actions one after another over a duration equal to the sum of theirs. update maps
 * progress to elapsed seconds and hands runPieces the action list by index, together with
 * m_current and m_currentStart, which startWithTarget resets. stop stops only the piece that is
 * running.
 */
#include "CCSequence.h"

#include <cstdarg>

namespace cocos2d {

CCSequence::~CCSequence() {
    for (CCFiniteTimeAction* action : m_actions) action->release();
}

CCSequence* CCSequence::create(CCFiniteTimeAction* first, ...) {
    std::vector<CCFiniteTimeAction*> actions;
    va_list args;
    va_start(args, first);
    // The caller must end the argument list with a null pointer; reading stops at the first one.
    for (CCFiniteTimeAction* action = first; action; action = va_arg(args, CCFiniteTimeAction*)) {
        actions.push_back(action);
    }
    va_end(args);
    return createWithActions(actions);
}

CCSequence* CCSequence::createWithActions(const std::vector<CCFiniteTimeAction*>& actions) {
    // An empty list makes no sequence, so create(NULL) also returns null.
    if (actions.empty()) return nullptr;
    CCSequence* sequence = new CCSequence();
    float total = 0;
    for (CCFiniteTimeAction* action : actions) {
        action->retain();
        sequence->m_actions.push_back(action);
        total += action->getDuration();
    }
    sequence->initWithDuration(total);
    sequence->autorelease();
    return sequence;
}

void CCSequence::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_current = -1;
    m_currentStart = 0;
}

void CCSequence::update(float t) {
    runPieces(
        static_cast<double>(t) * m_duration, static_cast<int>(m_actions.size()),
        [this](int i) { return m_actions[i]; }, m_current, m_currentStart);
}

void CCSequence::stop() {
    if (m_current >= 0) m_actions[m_current]->stop();
    m_current = -1;
    CCActionInterval::stop();
}

}  // namespace cocos2d
