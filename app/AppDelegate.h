#pragma once

#include "cocos2d.h"

// Opens the window on a small scene of sprites drawn in code.
class AppDelegate : private cocos2d::CCApplication {
  public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
