#pragma once

#include "CCActionInterval.h"

namespace cocos2d {

// Multiplies the x and y scale found at its start by the given factors.
class CCScaleBy : public CCActionInterval {
  public:
    static CCScaleBy* create(float duration, float scale);
    static CCScaleBy* create(float duration, float scaleX, float scaleY);

    void startWithTarget(CCNode* target) override;
    void update(float t) override;

  private:
    float m_factorX = 1, m_factorY = 1;
    float m_startX = 1, m_startY = 1;
};

}  // namespace cocos2d
