// Buying in the garage: a purchase waits as the pending purchase while its
// buy box is open and is carried out only when the box approves it; too dear
// or fully upgraded items open a notice instead.

#include <string>

#include "CCLabelBMFont.h"
#include "CCMenuItemSprite.h"
#include "GUIBase.h"
#include "GarageLayout.h"
#include "ZTKCore.h"
#include "ZTKMessageBox.h"

using namespace cocos2d;

namespace {

// The four upgrades in the order of their buttons and labels.
struct UpgradeRow {
    // The purchase type this row is bought and priced as; UpgradeOfType matches it against the
    // type passed in.
    ZTKPurchaseType type;
    // Member function of ZTKCore that returns this upgrade's current level, called as
    // (core->*level)().
    int (ZTKCore::*level)();
    // Text key handed to the max-level notice box.
    const char* fullyUpgraded;
};

// Indexed by row: position k must match kUpgradeAwd..kUpgradeTires and the label pair at
// m_upgradeLabels[2k] and [2k + 1], so reordering rows moves prices, levels and buttons together.
const UpgradeRow kUpgrades[] = {
    {ZTKPurchaseAwd, &ZTKCore::GetUpdAwdLevel, "AWD_SYSTEM_IS_FULLY_UPGRADED"},
    {ZTKPurchaseEngine, &ZTKCore::GetUpdEngineLevel, "ENGINE_SYSTEM_IS_FULLY_UPGRADED"},
    {ZTKPurchaseSuspension, &ZTKCore::GetUpdSuspensionLevel, "SUSPENSION_SYSTEM_IS_FULLY_UPGRADED"},
    {ZTKPurchaseTires, &ZTKCore::GetUpdTiresLevel, "TIRES_ARE_FULLY_UPGRADED"},
};

// Linear search over the four rows; car, world or any other type finds none and gets null.
const UpgradeRow* UpgradeOfType(int type) {
    for (const UpgradeRow& upgrade : kUpgrades) {
        if (upgrade.type == type) return &upgrade;
    }
    return nullptr;
}

// The buy box's title and text; its blanks are where the box breaks lines.
struct BuyTexts {
    const char* title;
    const char* beforePrice;
};

// Any type outside the six cases gets an empty title and empty text.
BuyTexts BuyTextsOf(int type) {
    switch (type) {
        case ZTKPurchaseCar:
            return {"BUY_NEW_CAR", "YOUR_NEW_CAR: "};
        case ZTKPurchaseWorld:
            return {"OPEN_WORLD", "NEW_WORLD: "};
        case ZTKPurchaseAwd:
            return {"Upgrade_AWD?",
                    "UPGRADE_ALL_WHEEL_DRIVE_SYSTEM FOR_BETTER_HANDLING_OF_THE_VEHICLE "
                    "ON_THE_HILLS."};
        case ZTKPurchaseTires:
            return {"UPGRADE_TIRES?",
                    "UPGRADE_TIRES_FOR_BETTER_TRACTION "
                    "WITH_THE_GROUND_AND_DELIVERY_OF_THE_VEHICLE."};
        case ZTKPurchaseSuspension:
            return {"UPGRADE_SUSPENSION?",
                    "UPGRADE_SUSPENSION_TO_IMPROVE_SHOCK_ABSORPTION "
                    "AND_STABILITY_OF_VEHICLE_AT_HIGHER_SPEEDS."};
        case ZTKPurchaseEngine:
            return {"Upgrade_Engine?",
                    "UPGRADE_ENGINE_TO_INCREASE_POWER. "
                    "HIGHER_ENGINE_POWER_ALLOWS_TO_RIDE_HIGHER_HILLS AND_COLLECT_MORE_BONUSES."};
        default:
            return {"", ""};
    }
}

// The buy text names only what is for sale: the first car and world cost nothing.
const char* CarForSale(int car) {
    // Only the armored car and the ghost rider add their name to the buy text; any other car code
    // adds nothing.
    const bool forSale = car == ZTKCarArmored || car == ZTKCarGhostRider;
    return forSale ? GarageLayout::CarRow(car).name : "";
}

const char* WorldForSale(int world) {
    // World codes from ZTKWorldIce through ZTKWorldIndustrial, both ends included, add their name;
    // others add nothing.
    const bool forSale = world >= ZTKWorldIce && world <= ZTKWorldIndustrial;
    return forSale ? GarageLayout::WorldRow(world).name : "";
}

// Row indices into kUpgrades; each value must equal that row's position in the table.
const int kUpgradeAwd = 0;
const int kUpgradeEngine = 1;
const int kUpgradeSuspension = 2;
const int kUpgradeTires = 3;

}  // namespace

// Chooses by the centre button state last set through SwitchCenterButton: Buy opens a buy box only
// on the car or world screen, GetCoins opens the coins box, and BuyDisabled, Hidden or Buy on the
// upgrade screen do nothing.
void GUIBase::BuyOrGetCoinsOrNextScreen(bool fromButton) {
    g_ZTKCore->PlaySound(ZTKSoundMenu);
    switch (m_centreButton) {
        case ZTKGUICenterButtonBuy:
            if (m_screen == kScreenCar) {
                // For a car or world, the pending level holds the car or world code itself, not a
                // level.
                m_pendingType = ZTKPurchaseCar;
                m_pendingLevel = m_shownCar;
                ShowMessageBuy();
            } else if (m_screen == kScreenWorld) {
                m_pendingType = ZTKPurchaseWorld;
                m_pendingLevel = m_shownWorld;
                ShowMessageBuy();
            }
            break;
        case ZTKGUICenterButtonGetCoins:
            ShowMessageGetCoins(fromButton);
            break;
        default:
            break;
    }
    // Runs in every case; nothing has been bought yet, since buying happens only when the box
    // answers in MessageBoxClose.
    m_balanceLabel->setString(g_ZTKCore->GetMoneyCountAsString());
}

void GUIBase::OnClickUpd4WD(CCObject*) {
    OnClickUpgrade(kUpgradeAwd);
}

void GUIBase::OnClickUpdEngine(CCObject*) {
    OnClickUpgrade(kUpgradeEngine);
}

void GUIBase::OnClickUpdSuspension(CCObject*) {
    OnClickUpgrade(kUpgradeSuspension);
}

void GUIBase::OnClickUpdTire(CCObject*) {
    OnClickUpgrade(kUpgradeTires);
}

// Reads the row's level, then opens a max-level notice, a buy box for the next level, or the coins
// box when that level cannot be afforded.
void GUIBase::OnClickUpgrade(int row) {
    ZTKCore* core = g_ZTKCore;
    const UpgradeRow& upgrade = kUpgrades[row];
    core->PlaySound(ZTKSoundMenu);
    const int level = (core->*upgrade.level)();
    if (level == kLastUpgradeLevel) {
        ShowMessageItIsMaxLevel(upgrade.type);
        return;
    }
    const int next = level + 1;
    // For example level 2 asks about level 3; when GetIsPurchase allows it, the pending purchase
    // becomes (type, 3) until the box answers.
    if (core->GetIsPurchase(upgrade.type, next)) {
        m_pendingType = upgrade.type;
        m_pendingLevel = next;
        ShowMessageBuy();
    } else {
        ShowMessageGetCoins(false);
    }
    // Runs right after the box opens, so labels are redrawn although nothing is bought yet.
    RefreshUpgrade();
}

// Row k's price label shows the cost of level + 1, or "FULL" at the last level; its level label
// shows "level/last", so level 2 with a last level of 5 reads "2/5".
void GUIBase::RefreshUpgrade() {
    ZTKCore* core = g_ZTKCore;
    for (int k = 0; k < 4; ++k) {
        const int level = (core->*kUpgrades[k].level)();
        std::string price;
        if (level == kLastUpgradeLevel) {
            price = "FULL";
        } else {
            ZTKCore::AddIntToString(core->GetCostValue(kUpgrades[k].type, level + 1), price);
        }
        std::string levels;
        ZTKCore::AddIntToString(level, levels);
        levels += "/";
        ZTKCore::AddIntToString(kLastUpgradeLevel, levels);
        m_upgradeLabels[2 * k]->setString(price.c_str());
        m_upgradeLabels[2 * k + 1]->setString(levels.c_str());
    }
    m_balanceLabel->setString(core->GetMoneyCountAsString());
    // The Play button is enabled on each refresh, whatever the levels.
    m_button3->setEnabled(true);
}

// Adds coins and redraws the balance.
void GUIBase::OnClickGet100000Coins(CCObject*) {
    g_ZTKCore->Add100000CoinsForTest();
    m_balanceLabel->setString(g_ZTKCore->GetMoneyCountAsString());
}

// Menus are locked before the box is added so no tap reaches them while it is open; without a box
// the lock is undone and the pending purchase is cleared.
ZTKMessageBox* GUIBase::OpenBox() {
    DisableMenu();
    ZTKMessageBox* box = ZTKMessageBox::create(this);
    if (!box) {
        // No box picture (the engine has named it): nothing waits to be bought
        // and the garage goes on.
        EnableMenu();
        m_pendingType = 0;
        m_pendingLevel = 0;
        return nullptr;
    }
    // MessageBoxClose removes the box by kMessageBoxTag, not through m_openBox.
    addChild(box, ZTKMessageBox::kMessageBoxZOrder);
    m_openBox = box;
    return box;
}

// Text is the type's lead text, then the car or world name where one is for sale, then "
// COST:_<price>_COINS"; car and world prices come from the shown item, upgrade prices from the
// pending level.
void GUIBase::ShowMessageBuy() {
    ZTKMessageBox* box = OpenBox();
    // OpenBox has already cleared the pending purchase when it returns null.
    if (!box) return;
    ZTKCore* core = g_ZTKCore;
    const BuyTexts texts = BuyTextsOf(m_pendingType);
    std::string text = texts.beforePrice;
    int price = 0;
    if (m_pendingType == ZTKPurchaseCar) {
        text += CarForSale(m_shownCar);
        price = core->GetCostValue(ZTKPurchaseCar, m_shownCar);
    } else if (m_pendingType == ZTKPurchaseWorld) {
        text += WorldForSale(m_shownWorld);
        price = core->GetCostValue(ZTKPurchaseWorld, m_shownWorld);
    } else {
        price = core->GetCostValue(m_pendingType, m_pendingLevel);
    }
    text += " COST:_";
    ZTKCore::AddIntToString(price, text);
    text += "_COINS";
    box->ShowBuyApprove(text.c_str(), texts.title);
}

// Types not in the upgrade table open no box at all.
void GUIBase::ShowMessageItIsMaxLevel(int type) {
    const UpgradeRow* upgrade = UpgradeOfType(type);
    if (!upgrade) return;
    if (ZTKMessageBox* box = OpenBox()) box->MessageBoxMaxLevel(upgrade->fullyUpgraded);
}

void GUIBase::ShowMessageGetCoins(bool comingSoon) {
    ZTKMessageBox* box = OpenBox();
    if (!box) return;
    if (comingSoon) {
        box->ShowGetCoinsComingSoon();
    } else {
        box->ShowGetCoins();
    }
}

// In every case the box is removed and the menus unlocked before the result is acted on; m_openBox
// is cleared last.
void GUIBase::MessageBoxClose(ZTKMessageBoxResult result) {
    ZTKCore* core = g_ZTKCore;
    removeChildByTag(ZTKMessageBox::kMessageBoxTag, true);
    EnableMenu();
    // No box sends 2; it is taken as a close.
    switch (static_cast<int>(result)) {
        case ZTKMessageBoxResultClose:
        case 2:
            m_pendingType = 0;
            m_pendingLevel = 0;
            break;
        case ZTKMessageBoxResultBuyApproved:
            core->PlaySound(ZTKSoundMonets1);
            core->PlaySound(ZTKSoundMonets2);
            // The only place a purchase is carried out, using the pending type and level; the
            // matching screen is then redrawn and the pending purchase cleared.
            core->PurchaseProcessViaGameCoins(m_pendingType, m_pendingLevel);
            if (m_pendingType == ZTKPurchaseCar) {
                RefreshCar();
            } else if (m_pendingType == ZTKPurchaseWorld) {
                RefreshWorld();
            } else {
                RefreshUpgrade();
            }
            m_balanceLabel->setString(core->GetMoneyCountAsString());
            m_pendingType = 0;
            m_pendingLevel = 0;
            break;
        // Any other result keeps the pending purchase as it was.
        default:
            break;
    }
    m_openBox = nullptr;
}
