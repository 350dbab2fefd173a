#pragma once

#include "CCAction.h"

namespace cocos2d {

class CCActionInterval;

// Restarts its action whenever it ends, carrying the time left over into the
// new run; never done.
class CCRepeatForever : public CCAction {
  public:
    ~CCRepeatForever() override;

    static CCRepeatForever* create(CCActionInterval* action);

    void startWithTarget(CCNode* target) override;
    void step(float dt) override;
    bool isDone() override { return false; }
    void stop() override;

  private:
    CCActionInterval* m_inner = nullptr;  // retained
};

}  // namespace cocos2d
