#pragma once

#include "CCActionInterval.h"

namespace cocos2d {

class CCAnimation;

// Shows an animation's frames on a sprite: frame k from k delays after the
// start until the next; the last frame stays at the end.
class CCAnimate : public CCActionInterval {
  public:
    ~CCAnimate() override;

    // Null for a null animation.
    static CCAnimate* create(CCAnimation* animation);

    void startWithTarget(CCNode* target) override;
    void update(float t) override;

  private:
    CCAnimation* m_animation = nullptr;  // retained
    int m_shownFrame = -1;
};

}  // namespace cocos2d
