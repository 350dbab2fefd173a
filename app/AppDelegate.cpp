/*
 * Owns the global hub g_ZTKCore: it is made in the constructor, initialised and sent to the
 * garage's car scene at launch, and deleted after the audio engine ends. Going to the background,
 * the hub is told first and then animation and sound pause; coming back, they resume before the
 * hub is told.
 */
#include "AppDelegate.h"

#include "CCDirector.h"
#include "SimpleAudioEngine.h"
#include "ZTKCore.h"

using CocosDenshion::SimpleAudioEngine;

AppDelegate::AppDelegate() {
    g_ZTKCore = new ZTKCore();
}

AppDelegate::~AppDelegate() {
    SimpleAudioEngine::sharedEngine()->end();
    if (g_ZTKCore) {
        delete g_ZTKCore;
        g_ZTKCore = nullptr;
    }
}

bool AppDelegate::applicationDidFinishLaunching() {
    g_ZTKCore->Init();
    g_ZTKCore->GoToScene(ZTKSceneGarageCars);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    if (g_ZTKCore) g_ZTKCore->OnBackground();
    cocos2d::CCDirector::sharedDirector()->stopAnimation();
    SimpleAudioEngine::sharedEngine()->pauseBackgroundMusic();
    SimpleAudioEngine::sharedEngine()->pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    cocos2d::CCDirector::sharedDirector()->startAnimation();
    SimpleAudioEngine::sharedEngine()->resumeBackgroundMusic();
    SimpleAudioEngine::sharedEngine()->resumeAllEffects();
    if (g_ZTKCore) g_ZTKCore->ApplicationWillEnterForeground();
}
