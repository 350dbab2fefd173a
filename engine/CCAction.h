#pragma once

#include "CCObject.h"

namespace cocos2d {

class CCNode;

// Something a node runs over time. The action manager calls startWithTarget
// once, then step(dt) once a frame until isDone(), then stop().
class CCAction : public CCObject {
  public:
    CCAction();
    ~CCAction() override;

    virtual bool isDone();
    virtual void startWithTarget(CCNode* target);
    // Leaves the target as it is; after it the action has no target.
    virtual void stop();
    virtual void step(float dt);
    // time: 0 at the start, 1 at the end.
    void update(float time) override;

    CCNode* getTarget() const { return m_pTarget; }

  protected:
    CCNode* m_pTarget;
};

}  // namespace cocos2d
