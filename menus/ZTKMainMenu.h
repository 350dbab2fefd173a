#pragma once

#include "CCLayer.h"

// The title screen; no path of the game opens it.
class ZTKMainMenu : public cocos2d::CCLayer {
  public:
    ZTKMainMenu();
};
