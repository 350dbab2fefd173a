#pragma once

#include "CCAction.h"
#include "CCGeometry.h"

namespace cocos2d {

// Moves its target (a layer or world node) so the followed node, a child of
// it, stays at the centre of the screen. With a boundary rectangle (in the
// target's coordinates) the target is held so the screen never shows beyond
// it; along an axis where the rectangle is narrower than the screen the
// target is centred on it. Never done.
class CCFollow : public CCAction {
  public:
    ~CCFollow() override;

    static CCFollow* create(CCNode* followed);
    static CCFollow* create(CCNode* followed, const CCRect& boundary);

    void step(float dt) override;
    bool isDone() override { return false; }

  private:
    CCNode* m_followed = nullptr;  // retained
    bool m_bounded = false;
    CCRect m_boundary;
};

}  // namespace cocos2d
