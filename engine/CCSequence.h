#pragma once

#include <vector>

#include "CCActionInterval.h"

namespace cocos2d {

// Runs its actions one after another; each is finished on its end value
// before the next starts, however a frame straddles the change.
class CCSequence : public CCActionInterval {
  public:
    ~CCSequence() override;

    // The list ends with NULL; null when it holds no action.
    static CCSequence* create(CCFiniteTimeAction* first, ...);
    static CCSequence* createWithActions(const std::vector<CCFiniteTimeAction*>& actions);

    void startWithTarget(CCNode* target) override;
    void update(float t) override;
    void stop() override;

  private:
    std::vector<CCFiniteTimeAction*> m_actions;  // retained
    int m_current = -1;
    double m_currentStart = 0;
};

}  // namespace cocos2d
