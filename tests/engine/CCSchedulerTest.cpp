/*
 * Drives CCScheduler by hand with no running director. Each test builds its own scheduler and
 * registers Target objects whose callbacks write to a local log or counter. Frames are advanced by
 * calling update with a fixed step. The tests check update order, edits made during an update
 * pass, pausing, and timed selectors with a repeat count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cocos2d.h"

using namespace cocos2d;

namespace {

// A target whose update runs a given function; no director needed.
class Target : public CCObject {
  public:
    // The callback is shared by update and tick, so one object can act as a per-frame target and
    // as a timed-selector target.
    explicit Target(std::function<void(float)> onUpdate) : m_onUpdate(std::move(onUpdate)) {}
    void update(float dt) override { m_onUpdate(dt); }
    void tick(float dt) { m_onUpdate(dt); }

  private:
    std::function<void(float)> m_onUpdate;
};

// Lower priority runs earlier, so b at -1 comes first and d at 5 last. a and c share 0 and keep
// the order they were scheduled in.
TEST(CCScheduler, UpdatesRunByPriorityThenOrderOfScheduling) {
    CCScheduler scheduler;
    std::vector<std::string> order;
    Target a([&](float) { order.push_back("a"); });
    Target b([&](float) { order.push_back("b"); });
    Target c([&](float) { order.push_back("c"); });
    Target d([&](float) { order.push_back("d"); });
    scheduler.scheduleUpdateForTarget(&a, 0, false);
    scheduler.scheduleUpdateForTarget(&b, -1, false);
    scheduler.scheduleUpdateForTarget(&c, 0, false);
    scheduler.scheduleUpdateForTarget(&d, 5, false);
    scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c", "d"}));
}

TEST(CCScheduler, ChangesFromInsideAnUpdateAreSafe) {
    CCScheduler scheduler;
    std::vector<std::string> order;
    Target late([&](float) { order.push_back("late"); });
    Target victim([&](float) { order.push_back("victim"); });
    Target killer([&](float) {
        order.push_back("killer");
        // victim was scheduled after killer at the same priority, so it would run later in this
        // pass; removing it here must stop it at once.
        scheduler.unscheduleUpdateForTarget(&victim);
        // late is added at -10 but stays out of the current pass. On the next update it runs ahead
        // of killer.
        scheduler.scheduleUpdateForTarget(&late, -10, false);
    });
    scheduler.scheduleUpdateForTarget(&killer, 0, false);
    scheduler.scheduleUpdateForTarget(&victim, 0, false);
    scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"killer"}));
    order.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"late", "killer"}));
}

TEST(CCScheduler, PausedTargetsAreSkipped) {
    CCScheduler scheduler;
    int calls = 0;
    Target target([&](float) { ++calls; });
    scheduler.scheduleUpdateForTarget(&target, 0, true);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, 0);
    scheduler.resumeTarget(&target);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, 1);
    scheduler.pauseTarget(&target);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST(CCScheduler, TimedSelectorsFireAfterTheirIntervalAndRepeatCount) {
    CCScheduler scheduler;
    std::vector<float> calls;
    Target target([&](float dt) { calls.push_back(dt); });
    // The interval is 0.25 s and the repeat count is 1, which means one extra call and two in all,
    // with no delay. At 0.1 s per update the interval is first reached on the third update, and
    // the callback receives the accumulated 0.3 rather than 0.25. Ten updates still yield only two
    // calls.
    scheduler.scheduleSelector(schedule_selector(Target::tick), &target, 0.25f, 1, 0, false);
    for (int i = 0; i < 10; ++i) scheduler.update(0.1f);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[0], 0.3f, 1e-5);
}

}  // namespace
