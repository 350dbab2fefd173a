/*
 * Runs per-frame update callbacks kept sorted by priority, then interval timers, all from one
 * update(dt) call. Removal only marks entries. sweep erases marked entries and merges in updates
 * scheduled during the frame. It runs at once outside a frame and after update otherwise, so the
 * vectors never change shape under a running loop.
 */
#include "CCScheduler.h"

#include <algorithm>

namespace cocos2d {

CCScheduler::CCScheduler() : m_updating(false) {}

CCScheduler::~CCScheduler() {}

void CCScheduler::scheduleUpdateForTarget(CCObject* target, int priority, bool paused) {
    if (!target) return;
    for (auto* list : {&m_updates, &m_pendingUpdates}) {
        for (UpdateEntry& entry : *list) {
            // Scheduling again keeps the place in the order.
            if (entry.target == target && !entry.removed) return;
        }
    }
    UpdateEntry entry{target, priority, paused, false};
    if (m_updating) {
        m_pendingUpdates.push_back(entry);
        return;
    }
    // upper_bound places the entry after all entries of equal priority, so equals run in the order
    // they were scheduled.
    auto after = std::upper_bound(
        m_updates.begin(), m_updates.end(), entry,
        [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
    m_updates.insert(after, entry);
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* target) {
    for (auto* list : {&m_updates, &m_pendingUpdates}) {
        for (UpdateEntry& entry : *list) {
            // Marked rather than erased, because update may be walking these lists.
            if (entry.target == target) entry.removed = true;
        }
    }
    if (!m_updating) sweep();
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval,
                                   unsigned int repeat, float delay, bool paused) {
    if (!selector || !target) return;
    for (Timer& timer : m_timers) {
        // A timer already set for this target and selector only takes the new interval; its delay,
        // repeat count and progress stay as they were.
        if (timer.target == target && timer.selector == selector && !timer.removed) {
            timer.interval = interval;
            return;
        }
    }
    m_timers.push_back(Timer{target, selector, interval, 0, delay, repeat, 0, paused, false});
}

void CCScheduler::unscheduleAllForTarget(CCObject* target) {
    for (Timer& timer : m_timers) {
        if (timer.target == target) timer.removed = true;
    }
    unscheduleUpdateForTarget(target);
}

void CCScheduler::pauseTarget(CCObject* target) {
    setTargetPaused(target, true);
}

void CCScheduler::resumeTarget(CCObject* target) {
    setTargetPaused(target, false);
}

void CCScheduler::setTargetPaused(CCObject* target, bool paused) {
    for (auto* list : {&m_updates, &m_pendingUpdates}) {
        for (UpdateEntry& entry : *list) {
            if (entry.target == target) entry.paused = paused;
        }
    }
    for (Timer& timer : m_timers) {
        if (timer.target == target) timer.paused = paused;
    }
}

void CCScheduler::sweep() {
    auto removedEntry = [](const UpdateEntry& entry) { return entry.removed; };
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), removedEntry),
                    m_updates.end());
    // Moved out first: scheduleUpdateForTarget checks the pending list for duplicates, and would
    // otherwise find each entry itself there and skip it.
    std::vector<UpdateEntry> pending;
    pending.swap(m_pendingUpdates);
    for (const UpdateEntry& entry : pending) {
        if (!entry.removed) scheduleUpdateForTarget(entry.target, entry.priority, entry.paused);
    }
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [](const Timer& timer) { return timer.removed; }),
                   m_timers.end());
}

void CCScheduler::update(float dt) {
    m_updating = true;
    // By index and by value: callbacks may schedule or unschedule anything.
    for (size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry entry = m_updates[i];
        // An entry removed earlier in this frame is skipped at once.
        if (!entry.removed && !entry.paused) entry.target->update(dt);
    }
    // Counted before the loop, so timers added by callbacks first run next frame. They are reached
    // by index because adding may move the vector.
    size_t timerCount = m_timers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        if (m_timers[i].removed || m_timers[i].paused) continue;
        m_timers[i].elapsed += dt;
        // The first call waits delay plus interval, later calls wait interval alone. Delay 1 and
        // interval 0.5 fire at 1.5 s of accumulated time, then every 0.5 s. Any overshoot is
        // dropped when elapsed resets to 0.
        float due = m_timers[i].timesExecuted == 0 ? m_timers[i].delay + m_timers[i].interval
                                                   : m_timers[i].interval;
        if (m_timers[i].elapsed < due) continue;
        float elapsed = m_timers[i].elapsed;
        m_timers[i].elapsed = 0;
        Timer fired = m_timers[i];
        ++m_timers[i].timesExecuted;
        // Compares the count from before this call. With repeat 2, calls happen with 0, 1 and 2
        // executed, and the timer is removed on the third, so repeat counts calls after the first.
        if (fired.repeat != kCCRepeatForever && fired.timesExecuted >= fired.repeat) {
            m_timers[i].removed = true;
        }
        (fired.target->*fired.selector)(elapsed);
    }
    m_updating = false;
    sweep();
}

}  // namespace cocos2d
