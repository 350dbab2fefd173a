#pragma once

#include "CCNode.h"

namespace cocos2d {

// Root of what the director shows; the size of the design area, placed by its
// origin.
class CCScene : public CCNode {
  public:
    CCScene();
    CREATE_FUNC(CCScene)
    bool init() override;
};

}  // namespace cocos2d
