#pragma once

#include <vector>

#include "CCLayer.h"
#include "ZTKOwnerMessageBox.h"
#include "ZTKTypes.h"

namespace cocos2d {
class CCLabelBMFont;
class CCMenu;
class CCMenuItemSprite;
class CCObject;
class CCSprite;
}  // namespace cocos2d

class ZTKMessageBox;

// The garage between runs: a car screen, a world screen and an upgrade screen
// sharing one set of sprites, labels and buttons in this one layer. The hub
// constructs it directly; everything is built in onEnter. Its buttons are
// engine menus, which take their touches themselves; while one of its boxes
// is open they are locked. The first garage of the process lies under a
// loading picture for 2 seconds, with its buttons working beneath.
//
// Split by subject: GUIBase.cpp builds the layer and keeps the splash and the
// keys, GUIBaseScreens.cpp the screens, navigation, switches and menu lock,
// GUIBasePurchases.cpp buying and the answers of its boxes. The data members
// are public for the tests, which read the state they stand for.
class GUIBase : public cocos2d::CCLayer, public ZTKOwnerMessageBox {
  public:
    // With upgradeFirst the garage opens on its upgrade screen (after a
    // restart), else on its car screen.
    explicit GUIBase(bool upgradeFirst);
    ~GUIBase() override;

    void update(float dt) override;
    // Nothing calls it; the hub constructs the layer directly.
    bool init() override;
    void onEnter() override;
    // On the car screen the exit confirmation, else one screen back.
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void MessageBoxClose(ZTKMessageBoxResult result) override;

    bool IsUpgradeFirst() const { return m_upgradeFirst; }

    // Screens; each activation does nothing when its screen is shown already.
    void SelectCarSceneActivate();
    void SelectWorldSceneActivate();
    void UpgradeSceneActivate();
    void RefreshCar();
    void ShowCostOfCar();
    void RefreshWorld();
    void ShowCostOfWorld();
    void SwitchCenterButton(ZTKGUICenterButton state);
    void CenterOpbjectSetAccess(bool open);
    void RefreshUpgrade();

    // The menu lock held while a box is open.
    void DisableMenu();
    void EnableMenu();

    // Purchases: a buy box for the pending purchase, or a notice.
    void BuyOrGetCoinsOrNextScreen(bool fromButton);
    void ShowMessageBuy();
    void ShowMessageItIsMaxLevel(int type);
    void ShowMessageGetCoins(bool comingSoon);
    void MoreOnclick();

    // Menu callbacks; the sender is ignored.
    void OnClickButton1(cocos2d::CCObject* sender);
    void OnClickButton2(cocos2d::CCObject* sender);
    void OnClickButton3(cocos2d::CCObject* sender);
    void OnClickCenterMenu(cocos2d::CCObject* sender);
    void OnClickLeftArrow(cocos2d::CCObject* sender);
    void OnClickRightArrow(cocos2d::CCObject* sender);
    void MenuSoundStatus(cocos2d::CCObject* sender);
    void MenuMusicStatus(cocos2d::CCObject* sender);
    void OnClickUpd4WD(cocos2d::CCObject* sender);
    void OnClickUpdEngine(cocos2d::CCObject* sender);
    void OnClickUpdSuspension(cocos2d::CCObject* sender);
    void OnClickUpdTire(cocos2d::CCObject* sender);
    // Bound to nothing: adds 100000 coins.
    void OnClickGet100000Coins(cocos2d::CCObject* sender);

    // Screen codes of m_screen.
    static constexpr int kScreenNone = 0;
    static constexpr int kScreenWorld = 1;
    static constexpr int kScreenCar = 2;
    static constexpr int kScreenUpgrade = 3;

    cocos2d::CCLabelBMFont* m_balanceLabel;
    cocos2d::CCSprite* m_soundToggle;
    cocos2d::CCSprite* m_button1Normal;
    cocos2d::CCSprite* m_button1Selected;
    cocos2d::CCSprite* m_button1Disabled;
    cocos2d::CCSprite* m_button2Normal;
    cocos2d::CCSprite* m_button2Selected;
    cocos2d::CCSprite* m_button2Disabled;
    cocos2d::CCSprite* m_button3Normal;
    cocos2d::CCSprite* m_button3Selected;
    cocos2d::CCSprite* m_button3Disabled;
    int m_screen;
    cocos2d::CCLabelBMFont* m_title;
    cocos2d::CCMenuItemSprite* m_button1;
    cocos2d::CCMenuItemSprite* m_button2;
    cocos2d::CCMenuItemSprite* m_button3;
    cocos2d::CCSprite* m_centreNormal;
    cocos2d::CCSprite* m_centreSelected;
    cocos2d::CCSprite* m_centreDisabled;
    cocos2d::CCMenuItemSprite* m_centreItem;
    cocos2d::CCMenuItemSprite* m_leftArrow;
    cocos2d::CCMenuItemSprite* m_rightArrow;
    cocos2d::CCSprite* m_centreFrame;
    cocos2d::CCLabelBMFont* m_nameLabel;
    cocos2d::CCMenuItemSprite* m_awdItem;
    cocos2d::CCMenuItemSprite* m_engineItem;
    cocos2d::CCMenuItemSprite* m_suspensionItem;
    cocos2d::CCMenuItemSprite* m_tiresItem;
    cocos2d::CCLabelBMFont* m_costTitle;  // first written by onEnter
    cocos2d::CCLabelBMFont* m_costValue;  // first written by onEnter
    // Upgrade k (0 all-wheel drive, 1 engine, 2 suspension, 3 tires): its
    // price label at 2k, its level label at 2k + 1.
    cocos2d::CCLabelBMFont* m_upgradeLabels[8];
    int m_shownCar;
    ZTKGUICenterButton m_centreButton;
    std::vector<cocos2d::CCMenu*> m_disabledMenus;
    ZTKMessageBox* m_openBox;
    int m_shownWorld;
    int m_pendingType;
    int m_pendingLevel;
    cocos2d::CCSprite* m_loader;  // first written by onEnter
    float m_splashTime;
    int m_centreAccess;  // 1 open (the centre picture leads on), 2 locked, 0 not yet set
    bool m_upgradeFirst;
    cocos2d::CCSprite* m_musicToggle;
    cocos2d::CCLabelBMFont* m_worldLabel;

  private:
    // One upgrade button's tap, for its row of the upgrade table.
    void OnClickUpgrade(int row);
    // Locks the menus and adds a new box, or unlocks them again and clears
    // the pending purchase when no box can be made.
    ZTKMessageBox* OpenBox();
};
