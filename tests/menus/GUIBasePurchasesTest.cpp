/*
 * Tests how the garage sells upgrades, cars and worlds through message boxes. A tap on a buy
 * button opens a box, records the pending type and level on the GUIBase and disables every menu of
 * the layer. Closing the box or approving it clears the pending purchase and re-enables the menus;
 * approving also spends the coins, saves the result and updates the labels. GaragePurchaseTest
 * adds an opener for the upgrade screen and three scans over the layer's children. The kUpgrades
 * table drives all four upgrades through the same loop by pointers to members. Coins and levels
 * are set on the hub before the garage opens.
 */
#include <string>
#include <vector>

#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemSprite.h"
#include "GarageTest.h"
#include "ZTKMessageBox.h"

using namespace cocos2d;
using garage_test::ApproveButton;
using garage_test::BoxTexts;
using garage_test::CloseButton;
using garage_test::GarageTest;
using garage_test::Saved;
using garage_test::SilenceSounds;
using garage_test::SoundedSinceSilence;
using garage_test::Tap;
using Texts = std::vector<std::string>;

namespace {

// Extends the garage fixture with an upgrade-screen opener and checks on menu locking and on how
// many boxes are up.
class GaragePurchaseTest : public GarageTest {
  protected:
    // The garage on its upgrade screen, splash over.
    GUIBase* OpenUpgrades() {
        GUIBase* g = OpenGarage(ZTKSceneGarageUpgrades);
        // 130 frames outlasts the loading picture, which is gone about 122 frames after a garage
        // opens.
        ztk_test::EngineHarness::stepFrames(130);
        return g;
    }

    // True when no CCMenu child is disabled; children that are not menus are skipped, so a layer
    // without menus also counts.
    static bool MenusTakeTouches(GUIBase* g) {
        for (CCNode* child : ztk_test::Children(g)) {
            auto* menu = dynamic_cast<CCMenu*>(child);
            if (menu && !menu->isEnabled()) return false;
        }
        return true;
    }

    // True only when every CCMenu child is disabled. A mix of enabled and disabled menus fails
    // both this and MenusTakeTouches.
    static bool MenusLocked(GUIBase* g) {
        for (CCNode* child : ztk_test::Children(g)) {
            auto* menu = dynamic_cast<CCMenu*>(child);
            if (menu && menu->isEnabled()) return false;
        }
        return true;
    }

    // Counts children carrying the message-box tag, so a second box stacked over the first shows
    // up as 2.
    static int BoxesOn(GUIBase* g) {
        int boxes = 0;
        for (CCNode* child : ztk_test::Children(g)) {
            if (child->getTag() == ZTKMessageBox::kMessageBoxTag) ++boxes;
        }
        return boxes;
    }
};

// The four upgrades: their button, buy box and labels.
struct Upgrade {
    const char* name;
    // A pointer to a GUIBase member, so g->*button reaches the same item on whichever garage is
    // open.
    CCMenuItemSprite* GUIBase::*button;
    int type;
    // The price labels sit at even indices 0, 2, 4 and 6.
    int label;  // index of the price label; the level label follows
    // Used to put the hub at a chosen level before the garage opens.
    void (ZTKCore::*setLevel)(int);
    Texts buyBox;  // at level 1: the title, then one word a line
    const char* fullyUpgraded;
};

// In the order of the four upgrade buttons on screen.
const Upgrade kUpgrades[] = {
    {"awd",
     &GUIBase::m_awdItem,
     ZTKPurchaseAwd,
     0,
     &ZTKCore::SetUpdAwdLevel,
     {"Upgrade_AWD?", "UPGRADE_ALL_WHEEL_DRIVE_SYSTEM", "FOR_BETTER_HANDLING_OF_THE_VEHICLE",
      "ON_THE_HILLS.", "COST:_2000_COINS"},
     "AWD_SYSTEM_IS_FULLY_UPGRADED"},
    {"engine",
     &GUIBase::m_engineItem,
     ZTKPurchaseEngine,
     2,
     &ZTKCore::SetUpdEngineLevel,
     {"Upgrade_Engine?", "UPGRADE_ENGINE_TO_INCREASE_POWER.",
      "HIGHER_ENGINE_POWER_ALLOWS_TO_RIDE_HIGHER_HILLS", "AND_COLLECT_MORE_BONUSES.",
      "COST:_2000_COINS"},
     "ENGINE_SYSTEM_IS_FULLY_UPGRADED"},
    {"suspension",
     &GUIBase::m_suspensionItem,
     ZTKPurchaseSuspension,
     4,
     &ZTKCore::SetUpdSuspensionLevel,
     {"UPGRADE_SUSPENSION?", "UPGRADE_SUSPENSION_TO_IMPROVE_SHOCK_ABSORPTION",
      "AND_STABILITY_OF_VEHICLE_AT_HIGHER_SPEEDS.", "COST:_2000_COINS"},
     "SUSPENSION_SYSTEM_IS_FULLY_UPGRADED"},
    {"tires",
     &GUIBase::m_tiresItem,
     ZTKPurchaseTires,
     6,
     &ZTKCore::SetUpdTiresLevel,
     {"UPGRADE_TIRES?", "UPGRADE_TIRES_FOR_BETTER_TRACTION",
      "WITH_THE_GROUND_AND_DELIVERY_OF_THE_VEHICLE.", "COST:_2000_COINS"},
     "TIRES_ARE_FULLY_UPGRADED"},
};

// Closing the buy box buys nothing; approving it buys the named level.
TEST_F(GaragePurchaseTest, AnUpgradeIsBoughtOnlyWhenItsBuyBoxIsApproved) {
    // 10000 coins covers four level-2 purchases at 2000 each.
    SetCoins(10000);
    GUIBase* g = OpenUpgrades();
    int coins = 10000;
    for (const Upgrade& u : kUpgrades) {
        SCOPED_TRACE(u.name);
        SilenceSounds();
        // On a fresh game each upgrade is at level 1, so the box offers level 2.
        Tap(g->*u.button);
        ASSERT_NE(nullptr, g->m_openBox);
        EXPECT_EQ(Texts{"menu.wav"}, SoundedSinceSilence());
        EXPECT_EQ(u.buyBox, BoxTexts(g->m_openBox));
        EXPECT_EQ(u.type, g->m_pendingType);
        // The pending level is the level being bought, one above the current one.
        EXPECT_EQ(2, g->m_pendingLevel);
        EXPECT_TRUE(MenusLocked(g));

        // Closing first shows that a box can be dismissed without buying anything.
        Tap(CloseButton(g->m_openBox));
        EXPECT_EQ(nullptr, g->m_openBox);
        EXPECT_EQ(0, BoxesOn(g));
        EXPECT_EQ(0, g->m_pendingType);
        EXPECT_EQ(0, g->m_pendingLevel);
        EXPECT_TRUE(MenusTakeTouches(g));
        EXPECT_EQ(coins, g_ZTKCore->GetMoneyCount());
        EXPECT_STREQ("1/10", g->m_upgradeLabels[u.label + 1]->getString());

        // Sounds are silenced after the reopening tap, so only the approval's sounds are counted
        // and its menu.wav is not.
        Tap(g->*u.button);
        SilenceSounds();
        Tap(ApproveButton(g->m_openBox));
        // The balance falls 10000, 8000, 6000, 4000, 2000 across the loop.
        coins -= 2000;
        EXPECT_EQ((Texts{"monets_1.mp3", "monets_2.wav"}), SoundedSinceSilence());
        EXPECT_EQ(coins, g_ZTKCore->GetMoneyCount());
        // The new balance is already in the saved settings, not just on the hub.
        EXPECT_EQ(coins, Saved(&ZTKSettings::GetMoneyCount));
        EXPECT_STREQ("2/10", g->m_upgradeLabels[u.label + 1]->getString());
        // Once level 2 is bought, the price label shows the level-3 price, 4500.
        EXPECT_STREQ("4500", g->m_upgradeLabels[u.label]->getString());
        EXPECT_EQ(std::to_string(coins), g->m_balanceLabel->getString());
        EXPECT_EQ(0, g->m_pendingType);
        EXPECT_TRUE(MenusTakeTouches(g));
    }
    EXPECT_EQ(2, g_ZTKCore->GetUpdAwdLevel());
    EXPECT_EQ(2, g_ZTKCore->GetUpdEngineLevel());
    EXPECT_EQ(2, g_ZTKCore->GetUpdSuspensionLevel());
    EXPECT_EQ(2, g_ZTKCore->GetUpdTiresLevel());
}

TEST_F(GaragePurchaseTest, TheLastLevelShowsFullAndThenOpensTheFullyUpgradedBox) {
    // Levels are set before the garage opens, so its labels are built from them.
    for (const Upgrade& u : kUpgrades) (g_ZTKCore->*u.setLevel)(9);
    // 200000 covers four last levels at 40500 each, 162000 in all.
    SetCoins(200000);
    GUIBase* g = OpenUpgrades();
    for (const Upgrade& u : kUpgrades) {
        SCOPED_TRACE(u.name);
        EXPECT_STREQ("40500", g->m_upgradeLabels[u.label]->getString());
        EXPECT_STREQ("9/10", g->m_upgradeLabels[u.label + 1]->getString());
        Tap(g->*u.button);
        EXPECT_EQ(std::string("COST:_40500_COINS"), BoxTexts(g->m_openBox).back());
        Tap(ApproveButton(g->m_openBox));
        // At 10/10 the price label shows FULL instead of a number.
        EXPECT_STREQ("FULL", g->m_upgradeLabels[u.label]->getString());
        EXPECT_STREQ("10/10", g->m_upgradeLabels[u.label + 1]->getString());

        // The balance is noted so the test can show that the fully-upgraded box spends nothing.
        const int coins = g_ZTKCore->GetMoneyCount();
        SilenceSounds();
        Tap(g->*u.button);
        ASSERT_NE(nullptr, g->m_openBox);
        EXPECT_EQ((Texts{"UPGRADES", u.fullyUpgraded}), BoxTexts(g->m_openBox));
        // That box has a title and a line but no approve button.
        EXPECT_EQ(nullptr, ApproveButton(g->m_openBox));
        EXPECT_EQ(Texts{"menu.wav"}, SoundedSinceSilence());
        EXPECT_EQ(0, g->m_pendingType);
        Tap(CloseButton(g->m_openBox));
        EXPECT_EQ(coins, g_ZTKCore->GetMoneyCount());
        EXPECT_STREQ("FULL", g->m_upgradeLabels[u.label]->getString());
        EXPECT_TRUE(MenusTakeTouches(g));
    }
}

TEST_F(GaragePurchaseTest, AnUpgradeTooDearOpensTheNotEnoughCoinsBoxAndSetsNoPurchase) {
    // One coin short of the 2000 for level 2.
    SetCoins(1999);
    GUIBase* g = OpenUpgrades();
    Tap(g->m_engineItem);
    ASSERT_NE(nullptr, g->m_openBox);
    EXPECT_EQ((Texts{"GET_COINS", "NOT_ENOUGH_COINS.", "PLEASE_COLLECT_MORE_COINS_IN_THE_GAME."}),
              BoxTexts(g->m_openBox));
    // No purchase is recorded, so closing this box cannot buy anything.
    EXPECT_EQ(0, g->m_pendingType);
    EXPECT_EQ(0, g->m_pendingLevel);
    Tap(CloseButton(g->m_openBox));
    EXPECT_EQ(1999, g_ZTKCore->GetMoneyCount());
    EXPECT_EQ(1, g_ZTKCore->GetUpdEngineLevel());
}

// The middle button and a tap on the locked picture of a car for sale.
TEST_F(GaragePurchaseTest, ACarForSaleIsBoughtFromItsBuyBoxAndOpensTheWayOn) {
    // Enough for the armored car at 50000, leaving 10000.
    SetCoins(60000);
    GUIBase* g = OpenGarage();
    Tap(g->m_rightArrow);
    ASSERT_EQ(ZTKCarArmored, g->m_shownCar);
    const Texts buyBox = {"BUY_NEW_CAR", "YOUR_NEW_CAR:", "ARMORED", "COST:_50000_COINS"};
    // BUY and the locked centre picture each open the same buy box.
    for (CCMenuItemSprite* opener : {g->m_button2, g->m_centreItem}) {
        Tap(opener);
        ASSERT_NE(nullptr, g->m_openBox);
        EXPECT_EQ(buyBox, BoxTexts(g->m_openBox));
        EXPECT_EQ(ZTKPurchaseCar, g->m_pendingType);
        EXPECT_EQ(ZTKCarArmored, g->m_pendingLevel);
        Tap(CloseButton(g->m_openBox));
    }
    // Two closed boxes bought nothing; the hub still drives the jeep.
    EXPECT_EQ(ZTKCarJeep, g_ZTKCore->GetNumberOfCar());
    Tap(g->m_button2);
    Tap(ApproveButton(g->m_openBox));
    EXPECT_EQ(10000, g_ZTKCore->GetMoneyCount());
    EXPECT_STREQ("10000", g->m_balanceLabel->getString());
    EXPECT_TRUE(g_ZTKCore->GetIsOpened(ZTKPurchaseCar, ZTKCarArmored));
    EXPECT_EQ(ZTKCarArmored, g_ZTKCore->GetNumberOfCar());
    EXPECT_EQ(ZTKCarArmored, Saved(&ZTKSettings::GetCarNumber));
    EXPECT_TRUE(garage_test::Shows(g->m_centreNormal, "img/armored_open.png"));
    EXPECT_FALSE(g->m_costValue->isVisible());
    // The bought car's picture is now open, so a tap on it leads on to the world screen instead of
    // opening a box.
    EXPECT_EQ(1, g->m_centreAccess);
    EXPECT_EQ(ZTKGUICenterButtonBuyDisabled, g->m_centreButton);
    EXPECT_TRUE(g->m_button3->isEnabled());
    Tap(g->m_centreItem);
    EXPECT_EQ(GUIBase::kScreenWorld, g->m_screen);
}

// Too dear: the picture tells so; BUY, left enabled by an affordable car
// before, tells that coins are coming soon.
TEST_F(GaragePurchaseTest, ACarTooDearOpensTheNotEnoughCoinsOrTheComingSoonBox) {
    SetCoins(60000);
    GUIBase* g = OpenGarage();
    // Passing the armored car, which the player can afford, enables BUY; ghost rider, at 75000, is
    // too dear yet leaves BUY enabled.
    Tap(g->m_rightArrow);
    Tap(g->m_rightArrow);
    ASSERT_EQ(ZTKCarGhostRider, g->m_shownCar);
    ASSERT_EQ(ZTKGUICenterButtonGetCoins, g->m_centreButton);
    const struct {
        CCMenuItemSprite* opener;
        Texts box;
    } cases[] = {
        {g->m_centreItem,
         {"GET_COINS", "NOT_ENOUGH_COINS.", "PLEASE_COLLECT_MORE_COINS_IN_THE_GAME."}},
        {g->m_button2, {"GET_COINS", "COMING_SOON..."}},
    };
    // Neither box records a purchase, so the balance stays at 60000.
    for (const auto& c : cases) {
        Tap(c.opener);
        ASSERT_NE(nullptr, g->m_openBox);
        EXPECT_EQ(c.box, BoxTexts(g->m_openBox));
        EXPECT_EQ(0, g->m_pendingType);
        Tap(CloseButton(g->m_openBox));
        EXPECT_EQ(60000, g_ZTKCore->GetMoneyCount());
    }
}

TEST_F(GaragePurchaseTest, WhileABoxIsOpenTheGaragesButtonsTakeNoTouch) {
    SetCoins(5000);
    GUIBase* g = OpenUpgrades();
    Tap(g->m_awdItem);
    ASSERT_NE(nullptr, g->m_openBox);
    EXPECT_TRUE(MenusLocked(g));
    // Each of these taps reaches a disabled menu and is ignored.
    for (CCMenuItemSprite* item : {g->m_button1, g->m_button3, g->m_engineItem, g->m_tiresItem}) {
        Tap(item);
    }
    EXPECT_EQ(GUIBase::kScreenUpgrade, g->m_screen);
    EXPECT_EQ(1, BoxesOn(g));
    EXPECT_EQ(ZTKPurchaseAwd, g->m_pendingType);
    Tap(ApproveButton(g->m_openBox));
    EXPECT_EQ(2, g_ZTKCore->GetUpdAwdLevel());
    EXPECT_EQ(1, g_ZTKCore->GetUpdEngineLevel());
    // After the approval the menus take touches again, and button 1 leads back.
    Tap(g->m_button1);
    EXPECT_EQ(GUIBase::kScreenWorld, g->m_screen);
}

// Mended: the end of the loading picture used to unlock the garage beside an
// open box, so a second box could replace the pending purchase.
TEST_F(GaragePurchaseTest, ABoxOpenedUnderTheLoadingPictureKeepsItsLockWhenThePictureGoes) {
    SetCoins(5000);
    // Opened without the frame steps, so the box appears while the loading picture is still up.
    GUIBase* g = OpenGarage(ZTKSceneGarageUpgrades);
    ASSERT_TRUE(g->m_loader->isVisible());
    Tap(g->m_awdItem);
    ASSERT_NE(nullptr, g->m_openBox);
    // The loading picture goes while the box is open; the menus must stay locked.
    ztk_test::EngineHarness::stepFrames(130);
    EXPECT_FALSE(g->m_loader->isVisible());
    EXPECT_TRUE(MenusLocked(g));
    // Ignored, so the AWD purchase remains the pending one.
    Tap(g->m_tiresItem);
    EXPECT_EQ(1, BoxesOn(g));
    EXPECT_EQ(ZTKPurchaseAwd, g->m_pendingType);
    Tap(ApproveButton(g->m_openBox));
    EXPECT_EQ(2, g_ZTKCore->GetUpdAwdLevel());
    EXPECT_EQ(1, g_ZTKCore->GetUpdTiresLevel());
    EXPECT_TRUE(MenusTakeTouches(g));
}

// Without the box picture no box can be made; the garage stays usable.
TEST_F(GaragePurchaseTest, WhenNoBoxCanBeMadeTheGarageUnlocksAndForgetsThePurchase) {
    // Without this picture no message box can be built.
    ASSERT_TRUE(ztk_test::EngineHarness::useResourcesWithout({"img/message_box_1.png"}));
    SetCoins(5000);
    GUIBase* g = OpenUpgrades();
    for (CCMenuItemSprite* item : {g->m_awdItem, g->m_engineItem}) {
        Tap(item);
        // No box and no pending purchase; the garage takes touches again right away.
        EXPECT_EQ(nullptr, g->m_openBox);
        EXPECT_EQ(0, BoxesOn(g));
        EXPECT_EQ(0, g->m_pendingType);
        EXPECT_EQ(0, g->m_pendingLevel);
        EXPECT_TRUE(MenusTakeTouches(g));
    }
    EXPECT_EQ(5000, g_ZTKCore->GetMoneyCount());
    Tap(g->m_button1);
    EXPECT_EQ(GUIBase::kScreenWorld, g->m_screen);
}

// The platform never delivers the back key; the box is built all the same.
TEST_F(GaragePurchaseTest, TheBackKeyOnTheCarScreenAsksWhetherToExit) {
    GUIBase* g = OpenGarage();
    // Called directly, since the platform never sends the key.
    g->keyBackClicked();
    ASSERT_NE(nullptr, g->m_openBox);
    EXPECT_EQ(std::string("EXIT"), BoxTexts(g->m_openBox).at(0));
    EXPECT_TRUE(MenusLocked(g));
    // The exit box's second sheet button, whose normal cell is at (146, 893), reports result 1 and
    // closes the box.
    Tap(garage_test::BoxButton(g->m_openBox, "img/btns.png", {146, 893}));
    EXPECT_EQ(nullptr, g->m_openBox);
    EXPECT_TRUE(MenusTakeTouches(g));
    EXPECT_EQ(GUIBase::kScreenCar, g->m_screen);
}

TEST_F(GaragePurchaseTest, OnlyTheCloseAndApproveResultsClearThePendingPurchase) {
    GUIBase* g = OpenUpgrades();
    // Neither result clears the pending tires purchase.
    for (int result : {ZTKMessageBoxResultResume, ZTKMessageBoxResultRestart}) {
        g->m_pendingType = ZTKPurchaseTires;
        g->m_pendingLevel = 3;
        g->MessageBoxClose(static_cast<ZTKMessageBoxResult>(result));
        EXPECT_EQ(ZTKPurchaseTires, g->m_pendingType) << result;
        EXPECT_EQ(3, g->m_pendingLevel) << result;
    }
    // Result 2 clears the pending purchase without buying, so the tires stay at level 1.
    g->MessageBoxClose(static_cast<ZTKMessageBoxResult>(2));
    EXPECT_EQ(0, g->m_pendingType);
    EXPECT_EQ(1, g_ZTKCore->GetUpdTiresLevel());
}

// The world screen never offers BUY; forced to, the hub refuses the world,
// and the approval only sounds.
TEST_F(GaragePurchaseTest, AWorldPurchaseIsRefusedByTheHubYetSoundsLikeOne) {
    SetCoins(300000);
    GUIBase* g = OpenGarage();
    ztk_test::EngineHarness::stepFrames(130);
    // Goes to the world screen, moves to ice, and forces BUY on, which the world screen never
    // offers by itself.
    Tap(g->m_button3);
    Tap(g->m_rightArrow);
    g->SwitchCenterButton(ZTKGUICenterButtonBuy);
    Tap(g->m_button2);
    ASSERT_NE(nullptr, g->m_openBox);
    EXPECT_EQ((Texts{"OPEN_WORLD", "NEW_WORLD:", "ICE", "COST:_250000_COINS"}),
              BoxTexts(g->m_openBox));
    EXPECT_EQ(ZTKPurchaseWorld, g->m_pendingType);
    EXPECT_EQ(ZTKWorldIce, g->m_pendingLevel);
    SilenceSounds();
    Tap(ApproveButton(g->m_openBox));
    // The coin sounds play even though the hub refuses the world and the balance stays at 300000.
    EXPECT_EQ((Texts{"monets_1.mp3", "monets_2.wav"}), SoundedSinceSilence());
    EXPECT_EQ(300000, g_ZTKCore->GetMoneyCount());
    EXPECT_FALSE(g_ZTKCore->GetIsOpened(ZTKPurchaseWorld, ZTKWorldIce));
    EXPECT_STREQ("COMING_SOON...", g->m_costTitle->getString());
    EXPECT_EQ(0, g->m_pendingType);
}

TEST_F(GaragePurchaseTest, ScreenshotOfABuyBox) {
    SetCoins(50000);
    GUIBase* g = OpenUpgrades();
    Tap(g->m_engineItem);
    // One frame draws the box before the image is saved.
    ztk_test::EngineHarness::stepFrame();
    ASSERT_TRUE(ztk_test::EngineHarness::savePNG("garage_buy_box.png"));
    Tap(CloseButton(g->m_openBox));
    // Two back taps reach the car screen; the right arrow shows the armored car, and BUY opens its
    // box for the second image.
    Tap(g->m_button1);
    Tap(g->m_button1);
    Tap(g->m_rightArrow);
    Tap(g->m_button2);
    ztk_test::EngineHarness::stepFrame();
    ASSERT_TRUE(ztk_test::EngineHarness::savePNG("garage_buy_car_box.png"));
}

}  // namespace
