#include "CCApplication.h"

#include <SDL_timer.h>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCLog.h"
#include "platform/SDLEventPump.h"

namespace cocos2d {

namespace {
CCApplication* g_sharedApplication = nullptr;
}  // namespace

CCApplication::CCApplication() {
    g_sharedApplication = this;
}

CCApplication::~CCApplication() {
    if (g_sharedApplication == this) g_sharedApplication = nullptr;
}

CCApplication* CCApplication::sharedApplication() {
    return g_sharedApplication;
}

void CCApplication::setAnimationInterval(double interval) {
    CCDirector::sharedDirector()->setAnimationInterval(interval);
}

ccLanguageType CCApplication::getCurrentLanguage() {
    return kLanguageEnglish;
}

TargetPlatform CCApplication::getTargetPlatform() {
    return kTargetLinux;
}

void CCApplication::setResourceRootPath(const std::string& root) {
    CCFileUtils::sharedFileUtils()->setResourceRootPath(root);
}

int CCApplication::run() {
    // A game without its pictures, or one that cannot be seen, must not run:
    // the player would wait for nothing.
    const CCFileUtils* files = CCFileUtils::sharedFileUtils();
    if (!files->isResourceRootFolder()) {
        CCLog("cannot find the game's resources: no folder %s",
              files->getResourceRootPath().c_str());
        return kCannotStartStatus;
    }
    SDLEventPump* pump = SDLEventPump::shared();
    if (!CCEGLView::sharedOpenGLView()->createWindow()) return kCannotStartStatus;
    if (!applicationDidFinishLaunching()) return 0;
    CCDirector* director = CCDirector::sharedDirector();
    unsigned long long lastFrame = SDL_GetTicks64();
    for (;;) {
        // A frame is due once more than the interval in whole ms has passed.
        auto intervalMs = static_cast<unsigned long long>(director->getFrameInterval() * 1000);
        pump->drain(1, lastFrame + intervalMs + 1);
        unsigned long long now = SDL_GetTicks64();
        if (now - lastFrame > intervalMs) {
            lastFrame = now;
            director->mainLoop();
        }
    }
}

}  // namespace cocos2d
