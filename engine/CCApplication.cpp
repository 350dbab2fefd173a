#include "CCApplication.h"

#include <SDL_timer.h>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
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
    SDLEventPump* pump = SDLEventPump::shared();
    CCEGLView::sharedOpenGLView()->createWindow();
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
