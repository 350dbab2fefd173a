/*
 * Advances interval actions by elapsed time and runs chains of pieces, so that each piece already
 * passed ends on its final value before the next one starts.
 */
#include "CCActionInterval.h"

#include <algorithm>

namespace cocos2d {

bool CCActionInterval::initWithDuration(float duration) {
    m_duration = duration;
    m_elapsed = 0;
    return true;
}

void CCActionInterval::startWithTarget(CCNode* target) {
    CCFiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void CCActionInterval::step(float dt) {
    m_elapsed += dt;
    // Once the action is done, update gets exactly 1 even if elapsed overshoots the duration. A
    // zero duration is done on the first step, so the division is never reached for it.
    if (isDone()) {
        update(1);
    } else {
        update(static_cast<float>(std::max(0.0, m_elapsed / m_duration)));
    }
}

bool CCActionInterval::isDone() {
    return m_elapsed + kTimeEpsilon >= m_duration;
}

void CCActionInterval::runPieces(double now, int count,
                                 const std::function<CCFiniteTimeAction*(int)>& piece, int& current,
                                 double& currentStart) {
    if (count <= 0) return;
    if (current < 0) {
        current = 0;
        currentStart = 0;
        piece(0)->startWithTarget(getTarget());
    }
    // One call may pass several pieces. With 0.02 s pieces and now at 0.05, pieces 0 and 1 finish
    // and piece 2 is updated at 0.01 / 0.02 = 0.5.
    while (true) {
        CCFiniteTimeAction* action = piece(current);
        const double length = action->getDuration();
        const double local = now - currentStart;
        const bool finished = local + kTimeEpsilon >= length;
        // The last piece is updated to 1 but is not stopped here, and current stays on it.
        if (finished && current + 1 < count) {
            action->update(1);
            action->stop();
            currentStart += length;
            ++current;
            piece(current)->startWithTarget(getTarget());
            continue;
        }
        action->update(finished ? 1.0f : static_cast<float>(std::max(0.0, local / length)));
        return;
    }
}

}  // namespace cocos2d
