#pragma once

#include "CCActionInterval.h"
#include "CCGeometry.h"

namespace cocos2d {

// Moves its target in a straight line from where it is at the start to an
// absolute position in the parent's coordinates.
class CCMoveTo : public CCActionInterval {
  public:
    static CCMoveTo* create(float duration, const CCPoint& position);

    void startWithTarget(CCNode* target) override;
    void update(float t) override;

  private:
    CCPoint m_start;
    CCPoint m_end;
};

}  // namespace cocos2d
