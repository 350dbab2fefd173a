#pragma once

#include "CCActionInterval.h"

namespace cocos2d {

// Runs an action a given number of times, restarting it from the target's
// state at the end of the previous run.
class CCRepeat : public CCActionInterval {
  public:
    ~CCRepeat() override;

    static CCRepeat* create(CCFiniteTimeAction* action, unsigned int times);

    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    void stop() override;

  private:
    CCFiniteTimeAction* m_inner = nullptr;  // retained
    unsigned int m_times = 0;
    int m_current = -1;
    double m_currentStart = 0;
};

}  // namespace cocos2d
