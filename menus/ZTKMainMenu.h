#pragma once

#include "CCLayer.h"

namespace cocos2d {
class CCObject;
}

// The title screen: the loading picture with "TAP_TO_CONTINUE..." over it;
// a tap on either starts a run. The hub builds it for scene type 1, which
// no path of the game asks for.
class ZTKMainMenu : public cocos2d::CCLayer {
  public:
    ZTKMainMenu();

    void onEnter() override;

    // Loads the terrain, makes a new physics world and goes to the race.
    void MenuPlayCallback(cocos2d::CCObject* sender);
    // Ends the game; nothing refers to it.
    void MenuCloseCallback(cocos2d::CCObject* sender);
};
