#pragma once

#include <vector>

#include "CCObject.h"

namespace cocos2d {

// Calls update(dt) of registered targets once a frame (lower priority first,
// equal priority in order of scheduling), then timed selectors. Targets are not
// retained; a node unschedules itself when it dies. Safe against (un)scheduling
// from inside a callback: changes take effect from the next frame.
class CCScheduler : public CCObject {
  public:
    CCScheduler();
    ~CCScheduler() override;

    void scheduleUpdateForTarget(CCObject* target, int priority, bool paused);
    void unscheduleUpdateForTarget(const CCObject* target);
    // interval 0: every frame. repeat: how many times after the first call
    // (kCCRepeatForever for no end); delay: before the first call.
    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval,
                          unsigned int repeat, float delay, bool paused);
    void unscheduleAllForTarget(CCObject* target);

    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);

    void update(float dt) override;

  private:
    struct UpdateEntry {
        CCObject* target;
        int priority;
        bool paused;
        bool removed;
    };
    struct Timer {
        CCObject* target;
        SEL_SCHEDULE selector;
        float interval;
        float elapsed;
        float delay;
        unsigned int repeat;
        unsigned int timesExecuted;
        bool paused;
        bool removed;
    };
    void setTargetPaused(CCObject* target, bool paused);
    void sweep();

    std::vector<UpdateEntry> m_updates;
    // Scheduled while updating; merged in by priority after the frame.
    std::vector<UpdateEntry> m_pendingUpdates;
    std::vector<Timer> m_timers;
    bool m_updating;
};

static const unsigned int kCCRepeatForever = 0xfffffffe;

}  // namespace cocos2d
