#pragma once

#include "CCApplication.h"

// The engine's application: makes the hub and answers launch, background and
// foreground.
class AppDelegate : private cocos2d::CCApplication {
  public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
