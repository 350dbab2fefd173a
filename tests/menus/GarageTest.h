#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "../core/SaveFile.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCMenuItem.h"
#include "CCScene.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "GUIBase.h"
#include "HubTest.h"
#include "SimpleAudioEngine.h"
#include "ZTKSettings.h"

namespace garage_test {

// The layer of the scene on screen, or null when it is of another kind.
template <class Layer>
Layer* ShownLayer() {
    cocos2d::CCScene* scene = cocos2d::CCDirector::sharedDirector()->getRunningScene();
    if (!scene || scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<Layer*>(scene->getChildren()->objectAtIndex(0));
}

// A tap on the middle of a menu item; the garage's menus lie at (0, 0), so
// an item's position is a screen position.
inline void Tap(cocos2d::CCMenuItem* item) {
    ztk_test::EngineHarness::tap(item->getParent()->convertToWorldSpace(item->getPosition()));
}

inline bool Shows(cocos2d::CCSprite* sprite, const char* picture) {
    return sprite->getTexture() == cocos2d::CCTextureCache::sharedTextureCache()->addImage(picture);
}

// Names of the sound files that play now, oldest first.
inline std::vector<std::string> PlayingSounds() {
    std::vector<std::string> names;
    for (const auto& effect : CocosDenshion::SimpleAudioEngine::sharedEngine()->liveEffects()) {
        names.push_back(effect.path.substr(effect.path.rfind('/') + 1));
    }
    return names;
}

inline void SilenceSounds() {
    CocosDenshion::SimpleAudioEngine::sharedEngine()->stopAllEffects();
}

// A value of the progress as the save file holds it now.
template <class Value>
Value Saved(void (ZTKSettings::*get)(Value&)) {
    ZTKSettings saved;
    saved.ReadParams();
    Value value{};
    (saved.*get)(value);
    return value;
}

// The engine headless with a fresh hub; the garage is opened through the hub
// as the game does it.
class GarageTest : public ztk_test::HubTest {
  protected:
    static GUIBase* OpenGarage(ZTKSceneType type = ZTKSceneGarageCars) {
        g_ZTKCore->GoToScene(type);
        ztk_test::EngineHarness::stepFrame();
        return ShownLayer<GUIBase>();
    }

    // Starts the hub again on a save file of these 32 values.
    static void RestartOnSave(const std::vector<int32_t>& values) {
        delete g_ZTKCore;
        const std::string path =
            cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath() + "data.data";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << SaveBytes(values);
        g_ZTKCore = new ZTKCore();
        g_ZTKCore->SetOriginalSizeScene(1000, 600);
    }

    static void SetCoins(int coins) { g_ZTKCore->AddMoney(coins - g_ZTKCore->GetMoneyCount()); }

    // Owns the car through the hub's own purchase, keeping the balance.
    static void Own(int car) {
        const int coins = g_ZTKCore->GetMoneyCount();
        SetCoins(g_ZTKCore->GetCostValue(ZTKPurchaseCar, car));
        g_ZTKCore->PurchaseProcessViaGameCoins(ZTKPurchaseCar, car);
        SetCoins(coins);
    }
};

}  // namespace garage_test
