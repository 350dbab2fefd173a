/*
 * Starts the game in a fixed order: standard descriptors, signal handling, the single-instance
 * lock on the writable folder, the AppDelegate, then the window size. It returns the run loop's
 * status, and a failure at any step before the run returns kCannotStartStatus.
 */
#include "AppDelegate.h"
#include "CCApplication.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "InstanceLock.h"
#include "WindowSize.h"
#include "platform/ProcessSignals.h"
#include "platform/StandardDescriptors.h"

int main(int, char**) {
    if (!cocos2d::ccOpenStandardDescriptors()) return cocos2d::CCApplication::kCannotStartStatus;
    cocos2d::ccSetProcessSignals();
    // Taken before the hub reads the save: a second copy leaves it alone.
    const InstanceLock lock(cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath());
    if (lock.HeldByAnotherCopy()) return cocos2d::CCApplication::kCannotStartStatus;
    AppDelegate app;
    const std::optional<WindowSize> size = WindowSizeFromEnvironment();
    if (!size) return cocos2d::CCApplication::kCannotStartStatus;
    cocos2d::CCApplication* application = cocos2d::CCApplication::sharedApplication();
    application->setResourceRootPath("app/native/Resources/");
    cocos2d::CCEGLView::sharedOpenGLView()->setFrameSize(static_cast<float>(size->width),
                                                         static_cast<float>(size->height));
    // The lock lives until main returns, so it is held for the whole run.
    return application->run();
}
