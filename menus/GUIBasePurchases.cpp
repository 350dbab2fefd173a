// Buying in the garage: a purchase waits as the pending purchase while its
// buy box is open and is carried out only when the box approves it; too dear
// or fully upgraded items open a notice instead.

#include <string>

#include "CCLabelBMFont.h"
#include "CCMenuItemSprite.h"
#include "GUIBase.h"
#include "ZTKCore.h"

using namespace cocos2d;

namespace {

// The four upgrades in the order of their buttons and labels.
struct UpgradeRow {
    ZTKPurchaseType type;
    int (ZTKCore::*level)();
    const char* fullyUpgraded;
};

const UpgradeRow kUpgrades[] = {
    {ZTKPurchaseAwd, &ZTKCore::GetUpdAwdLevel, "AWD_SYSTEM_IS_FULLY_UPGRADED"},
    {ZTKPurchaseEngine, &ZTKCore::GetUpdEngineLevel, "ENGINE_SYSTEM_IS_FULLY_UPGRADED"},
    {ZTKPurchaseSuspension, &ZTKCore::GetUpdSuspensionLevel, "SUSPENSION_SYSTEM_IS_FULLY_UPGRADED"},
    {ZTKPurchaseTires, &ZTKCore::GetUpdTiresLevel, "TIRES_ARE_FULLY_UPGRADED"},
};

const int kUpgradeAwd = 0;
const int kUpgradeEngine = 1;
const int kUpgradeSuspension = 2;
const int kUpgradeTires = 3;

}  // namespace

void GUIBase::BuyOrGetCoinsOrNextScreen(bool fromButton) {
    g_ZTKCore->PlaySound(ZTKSoundMenu);
    switch (m_centreButton) {
        case ZTKGUICenterButtonBuy:
            if (m_screen == kScreenCar) {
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
    if (core->GetIsPurchase(upgrade.type, next)) {
        m_pendingType = upgrade.type;
        m_pendingLevel = next;
        ShowMessageBuy();
    } else {
        ShowMessageGetCoins(false);
    }
    RefreshUpgrade();
}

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
    m_button3->setEnabled(true);
}

void GUIBase::OnClickGet100000Coins(CCObject*) {
    g_ZTKCore->Add100000CoinsForTest();
    m_balanceLabel->setString(g_ZTKCore->GetMoneyCountAsString());
}

// Until the message box exists, no box opens.
void GUIBase::ShowMessageBuy() {}
void GUIBase::ShowMessageItIsMaxLevel(int) {}
void GUIBase::ShowMessageGetCoins(bool) {}
void GUIBase::MessageBoxClose(ZTKMessageBoxResult) {}
