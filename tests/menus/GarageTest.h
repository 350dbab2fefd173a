#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "../core/SaveFile.h"
#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCLabelBMFont.h"
#include "CCMenuItem.h"
#include "CCMenuItemSprite.h"
#include "CCScene.h"
#include "CCSprite.h"
#include "CCTextureCache.h"
#include "GUIBase.h"
#include "HubTest.h"
#include "MessageBoxTest.h"
#include "SimpleAudioEngine.h"
#include "SoundLog.h"
#include "ZTKMessageBox.h"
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

// What sounded since the last SilenceSounds.
inline ztk_test::SoundLog& SinceSilence() {
    static ztk_test::SoundLog log;
    return log;
}

inline void SilenceSounds() {
    CocosDenshion::SimpleAudioEngine::sharedEngine()->stopAllEffects();
    SinceSilence() = ztk_test::SoundLog();
}

inline std::vector<std::string> SoundedSinceSilence() {
    return SinceSilence().AllSince();
}

// The texts of a box's labels, in the order they were added.
inline std::vector<std::string> BoxTexts(cocos2d::CCNode* box) {
    std::vector<std::string> texts;
    for (cocos2d::CCNode* child : ztk_test::Children(box)) {
        if (auto* label = dynamic_cast<cocos2d::CCLabelBMFont*>(child)) {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

// The box's button whose normal picture is the file, or the cut of the sheet
// at that corner.
inline cocos2d::CCMenuItemSprite* BoxButton(cocos2d::CCNode* box, const char* picture,
                                            const cocos2d::CCPoint& corner = {-1, -1}) {
    for (cocos2d::CCNode* child : ztk_test::Children(box)) {
        cocos2d::CCMenuItemSprite* button = box_test::ButtonOf(child);
        if (!button) continue;
        auto* normal = static_cast<cocos2d::CCSprite*>(button->getNormalImage());
        const bool anyCut = corner.x < 0;
        if (Shows(normal, picture) && (anyCut || normal->getTextureRect().origin.equals(corner))) {
            return button;
        }
    }
    return nullptr;
}

inline cocos2d::CCMenuItemSprite* CloseButton(cocos2d::CCNode* box) {
    return BoxButton(box, "img/message_box_btn_close.png");
}
inline cocos2d::CCMenuItemSprite* ApproveButton(cocos2d::CCNode* box) {
    return BoxButton(box, "img/btns.png", {0, 486});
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
