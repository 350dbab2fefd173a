#pragma once

#include "CCAction.h"

namespace cocos2d {

// An action with a known length, in seconds. update(t) shows its state at
// fraction t of that length, so composite actions can drive it directly.
class CCFiniteTimeAction : public CCAction {
  public:
    float getDuration() const { return m_duration; }

    void update(float t) override = 0;

  protected:
    float m_duration = 0;
};

}  // namespace cocos2d
