#pragma once

#include <string>

namespace cocos2d {

// Where the game runs; this build knows one platform.
enum TargetPlatform {
    kTargetLinux,
};

// The game's texts are English only.
enum ccLanguageType {
    kLanguageEnglish = 0,
};

// The one application; constructing it registers it as the shared one.
class CCApplication {
  public:
    CCApplication();
    virtual ~CCApplication();

    // false ends run() at once with 0.
    virtual bool applicationDidFinishLaunching() = 0;
    // Called once per change of the window's state (minimised or unfocused is
    // the background), from event handling inside run().
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(double interval);
    virtual ccLanguageType getCurrentLanguage();
    virtual TargetPlatform getTargetPlatform();

    static CCApplication* sharedApplication();

    // Relative roots are taken relative to the executable's folder.
    void setResourceRootPath(const std::string& root);

    // What run() returns, after one line saying why, when the game cannot be
    // shown: no resource folder, or no window.
    static constexpr int kCannotStartStatus = 1;

    // Checks that the resource root is a folder, opens the window, launches,
    // then loops: drain events (waiting at most 1 ms for each), and run a
    // frame when more than the frame interval in whole milliseconds has
    // passed. Never returns after a successful launch: the window closing,
    // SIGTERM or CCDirector::end() end the process with 0.
    int run();
};

}  // namespace cocos2d
