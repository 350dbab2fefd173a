// The garage's three screens, their refresh, navigation, the two switches
// and the menu lock.

#include <initializer_list>
#include <string>

#include "ButtonSheet.h"
#include "CCArray.h"
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemSprite.h"
#include "CCSprite.h"
#include "GUIBase.h"
#include "GarageLayout.h"
#include "ScreenNodes.h"
#include "ZTKCore.h"

using namespace cocos2d;

namespace {

// Jeep, then armored, then ghost rider; the ghost rider and any unknown code stay put, so the
// right arrow at the end only redraws.
int NextCar(int car) {
    switch (car) {
        case ZTKCarJeep:
            return ZTKCarArmored;
        case ZTKCarArmored:
            return ZTKCarGhostRider;
        default:
            return car;
    }
}

// The reverse order; the jeep and unknown codes stay put.
int PreviousCar(int car) {
    switch (car) {
        case ZTKCarArmored:
            return ZTKCarJeep;
        case ZTKCarGhostRider:
            return ZTKCarArmored;
        default:
            return car;
    }
}

// Gives a button's three sprites one row of the sheet; the disabled sprite takes the pressed look.
void ShowRow(CCSprite* normal, CCSprite* selected, CCSprite* disabled, float row) {
    normal->setTextureRect(ButtonSheet::Normal(row));
    selected->setTextureRect(ButtonSheet::Pressed(row));
    disabled->setTextureRect(ButtonSheet::Pressed(row));
}

void Show(std::initializer_list<CCNode*> nodes, bool visible) {
    for (CCNode* node : nodes) node->setVisible(visible);
}

void Enable(std::initializer_list<CCMenuItem*> items) {
    for (CCMenuItem* item : items) item->setEnabled(true);
}

// Writes a number as the label's text.
void SetText(CCLabelBMFont* label, int number) {
    std::string text;
    ZTKCore::AddIntToString(number, text);
    label->setString(text.c_str());
}

// The centre picture's pictures are centred in the item, which keeps the
// size of the first one.
const double kCentreInsetX = 246.5 + 25 - 4;
const double kCentreInsetY = 145.5 + 25;

// Name, arrows and picture of the car or world screen.
void ShowCentre(GUIBase& garage, const GarageLayout::CentreRow& row, bool owned) {
    // Each row's arrow flags decide which arrows work, so the ends of a list disable their outward
    // arrow.
    garage.m_nameLabel->setString(row.name);
    garage.m_leftArrow->setEnabled(row.leftArrow);
    garage.m_rightArrow->setEnabled(row.rightArrow);
    // Owned items show their open picture, others their closed one.
    const char* picture = owned ? row.openPicture : row.closedPicture;
    // The centre sits at half width − 267.5 and half height − 170.5; a half width of 480 puts it
    // at x 212.5.
    const CCPoint centre(static_cast<float>(g_ZTKCore->GetHalfWidth() - kCentreInsetX),
                         static_cast<float>(g_ZTKCore->GetHalfHeight() - kCentreInsetY));
    for (CCSprite* sprite :
         {garage.m_centreNormal, garage.m_centreSelected, garage.m_centreDisabled}) {
        // All three state sprites get the same picture, so the item looks alike normal, pressed
        // and disabled.
        sprite->initWithTexture(PictureTexture(picture));
        sprite->setPosition(centre);
    }
}

}  // namespace

// Button 1 is hidden and button 2 moved and disabled here; RefreshCar then sets button 2 through
// SwitchCenterButton and decides whether Next works.
void GUIBase::SelectCarSceneActivate() {
    if (m_screen == kScreenCar) return;
    m_title->setString("SELECT_CAR");
    ShowRow(m_button1Normal, m_button1Selected, m_button1Disabled, ButtonSheet::kRowMore);
    ShowRow(m_button2Normal, m_button2Selected, m_button2Disabled, ButtonSheet::kRowGetCoins);
    ShowRow(m_button3Normal, m_button3Selected, m_button3Disabled, ButtonSheet::kRowNext);
    m_button1->setVisible(false);
    m_button2->setPositionX(200);
    Enable({m_button1, m_button2, m_button3});
    m_worldLabel->setVisible(false);
    Show({m_leftArrow, m_rightArrow, m_centreFrame, m_nameLabel}, true);
    m_nameLabel->setString("");
    Show({m_awdItem, m_engineItem, m_suspensionItem, m_tiresItem}, false);
    m_centreItem->setVisible(true);
    for (CCLabelBMFont* label : m_upgradeLabels) label->setVisible(false);
    // ShowCostOfCar may enable it again when the shown car can be bought.
    m_button2->setEnabled(false);
    RefreshCar();
    m_screen = kScreenCar;
}

// Button 1 becomes Back to cars; RefreshWorld then sets the centre button, the cost title and
// whether Next works.
void GUIBase::SelectWorldSceneActivate() {
    if (m_screen == kScreenWorld) return;
    m_title->setString("SELECT_WORLD");
    ShowRow(m_button1Normal, m_button1Selected, m_button1Disabled, ButtonSheet::kRowBackToCars);
    ShowRow(m_button2Normal, m_button2Selected, m_button2Disabled, ButtonSheet::kRowGetCoins);
    ShowRow(m_button3Normal, m_button3Selected, m_button3Disabled, ButtonSheet::kRowNext);
    m_button1->setVisible(true);
    m_button2->setPositionX(500);
    Enable({m_button1, m_button2, m_button3});
    Show({m_worldLabel, m_leftArrow, m_rightArrow, m_centreFrame, m_nameLabel}, true);
    m_nameLabel->setString("");
    Show({m_awdItem, m_engineItem, m_suspensionItem, m_tiresItem}, false);
    m_centreItem->setVisible(true);
    // ShowCostOfWorld shows the cost title again, as its only notice line.
    Show({m_costTitle, m_costValue}, false);
    for (CCLabelBMFont* label : m_upgradeLabels) label->setVisible(false);
    RefreshWorld();
    m_screen = kScreenWorld;
}

// Button 3 becomes Play; arrows, name and centre picture give way to the four upgrade buttons and
// their labels.
void GUIBase::UpgradeSceneActivate() {
    if (m_screen == kScreenUpgrade) return;
    m_title->setString("UPGRADE");
    ShowRow(m_button1Normal, m_button1Selected, m_button1Disabled, ButtonSheet::kRowBackToWorlds);
    ShowRow(m_button2Normal, m_button2Selected, m_button2Disabled, ButtonSheet::kRowGetCoins);
    ShowRow(m_button3Normal, m_button3Selected, m_button3Disabled, ButtonSheet::kRowPlay);
    m_button2->setVisible(false);
    Enable({m_button1, m_button2, m_button3});
    Show({m_worldLabel, m_leftArrow, m_rightArrow, m_centreFrame, m_nameLabel}, false);
    m_nameLabel->setString("");
    Show({m_awdItem, m_engineItem, m_suspensionItem, m_tiresItem}, true);
    m_centreItem->setVisible(false);
    Show({m_costTitle, m_costValue}, false);
    // RefreshUpgrade writes the levels into the level labels.
    for (CCLabelBMFont* label : m_upgradeLabels) label->setVisible(true);
    // GetCoins falls to the default case of SwitchCenterButton: button 2 stays hidden and no
    // button moves; only m_centreButton changes.
    SwitchCenterButton(ZTKGUICenterButtonGetCoins);
    RefreshUpgrade();
    m_screen = kScreenUpgrade;
}

// Picture by ownership, then cost, access, centre button and Next.
void GUIBase::RefreshCar() {
    ShowCentre(*this, GarageLayout::CarRow(m_shownCar),
               g_ZTKCore->GetIsOpened(ZTKPurchaseCar, m_shownCar));
    ShowCostOfCar();
}

// A car with a nonzero cost not yet opened shows its price, locks the picture, disables Next and
// offers Buy when affordable, else Get coins; any other car becomes the chosen car through
// SetNumberOfCar.
void GUIBase::ShowCostOfCar() {
    ZTKCore* core = g_ZTKCore;
    m_costTitle->setVisible(false);
    m_costValue->setVisible(false);
    const int cost = core->GetCostValue(ZTKPurchaseCar, m_shownCar);
    // A car costing 0 counts as owned even if never opened.
    if (cost != 0 && !core->GetIsOpened(ZTKPurchaseCar, m_shownCar)) {
        m_costTitle->setVisible(true);
        m_costValue->setVisible(true);
        m_costTitle->setPositionX(350);
        m_costTitle->setString("COST:");
        SetText(m_costValue, cost);
        CenterOpbjectSetAccess(false);
        SwitchCenterButton(core->GetIsPurchase(ZTKPurchaseCar, m_shownCar)
                               ? ZTKGUICenterButtonBuy
                               : ZTKGUICenterButtonGetCoins);
        m_button3->setEnabled(false);
    } else {
        m_costTitle->setVisible(false);
        CenterOpbjectSetAccess(true);
        SwitchCenterButton(ZTKGUICenterButtonBuyDisabled);
        core->SetNumberOfCar(m_shownCar);
        m_button3->setEnabled(true);
    }
}

// For example level 2, a next-level distance of 500 and a best of 320 give "LEVEL_2:_REACH_500M",
// a line break, then "BEST:_320M".
void GUIBase::RefreshWorld() {
    ZTKCore* core = g_ZTKCore;
    ShowCentre(*this, GarageLayout::WorldRow(m_shownWorld),
               core->GetIsOpened(ZTKPurchaseWorld, m_shownWorld));
    const int level = core->GetLevelForWorld(m_shownWorld);
    std::string text = "LEVEL_";
    ZTKCore::AddIntToString(level, text);
    text += ":_REACH_";
    ZTKCore::AddIntToString(core->GetDistanceForNextLevel(level), text);
    text += "M\nBEST:_";
    ZTKCore::AddIntToString(core->GetBestDistanceForWorld(m_shownWorld), text);
    text += "M";
    m_worldLabel->setString(text.c_str());
    ShowCostOfWorld();
}

// Only the green world is playable: it gets an empty notice, an open picture and a working Next;
// every other world shows "COMING_SOON...", is locked and disables Next. Each call sets
// BuyDisabled.
void GUIBase::ShowCostOfWorld() {
    m_costValue->setVisible(false);
    m_costTitle->setVisible(true);
    m_costTitle->setPositionX(450);
    const bool playable = m_shownWorld == ZTKWorldGreen;
    m_costTitle->setString(playable ? "" : "COMING_SOON...");
    CenterOpbjectSetAccess(playable);
    SwitchCenterButton(ZTKGUICenterButtonBuyDisabled);
    m_button3->setEnabled(playable);
}

// Buy and BuyDisabled show button 2 as Buy, enabled only for Buy, with buttons 1 and 3 spread to
// 200 and 800; Hidden hides it and draws them in to 300 and 700; other states change no sprites,
// but every state is stored.
void GUIBase::SwitchCenterButton(ZTKGUICenterButton state) {
    switch (state) {
        case ZTKGUICenterButtonBuy:
        case ZTKGUICenterButtonBuyDisabled:
            m_button2->setVisible(true);
            ShowRow(m_button2Normal, m_button2Selected, m_button2Disabled, ButtonSheet::kRowBuy);
            m_button2->setEnabled(state == ZTKGUICenterButtonBuy);
            m_button1->setPositionX(200);
            m_button3->setPositionX(800);
            break;
        case ZTKGUICenterButtonHidden:
            m_button2->setVisible(false);
            m_button1->setPositionX(300);
            m_button3->setPositionX(700);
            break;
        default:
            break;
    }
    m_centreButton = state;
}

// Sets the frame picture and m_centreAccess, which OnClickCenterMenu reads to choose what a tap on
// the centre does.
void GUIBase::CenterOpbjectSetAccess(bool open) {
    m_centreFrame->setTextureRect(GarageLayout::FrameRect(open));
    m_centreAccess = open ? 1 : 2;
}

// Only direct CCMenu children are locked, and only those enabled beforehand are remembered, so
// EnableMenu leaves menus disabled before the lock as they were.
void GUIBase::DisableMenu() {
    m_disabledMenus.clear();
    CCArray* children = getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        CCMenu* menu = dynamic_cast<CCMenu*>(children->objectAtIndex(i));
        if (!menu) continue;
        if (menu->isEnabled()) m_disabledMenus.push_back(menu);
        menu->setEnabled(false);
    }
}

void GUIBase::EnableMenu() {
    for (CCMenu* menu : m_disabledMenus) menu->setEnabled(true);
    // Swapping with an empty vector also releases its storage.
    std::vector<CCMenu*>().swap(m_disabledMenus);
}

void GUIBase::MoreOnclick() {
    g_ZTKCore->PlaySound(ZTKSoundMenu);
    g_ZTKCore->OpenURLForMore();
}

// On the car screen button 1 is hidden, so the default case opens the More link only from other
// states.
void GUIBase::OnClickButton1(CCObject*) {
    g_ZTKCore->PlaySound(ZTKSoundMenu);
    switch (m_screen) {
        case kScreenWorld:
            SelectCarSceneActivate();
            break;
        case kScreenUpgrade:
            SelectWorldSceneActivate();
            break;
        default:
            MoreOnclick();
            break;
    }
}

void GUIBase::OnClickButton2(CCObject*) {
    BuyOrGetCoinsOrNextScreen(true);
}

// Next on the car and world screens; on the upgrade screen a new landscape is generated and the
// world scene started.
void GUIBase::OnClickButton3(CCObject*) {
    ZTKCore* core = g_ZTKCore;
    core->PlaySound(ZTKSoundMenu);
    switch (m_screen) {
        case kScreenCar:
            SelectWorldSceneActivate();
            break;
        case kScreenWorld:
            UpgradeSceneActivate();
            break;
        case kScreenUpgrade:
            core->GenerateLandscape();
            core->ReInitWorld();
            core->GoToScene(ZTKSceneWorld);
            break;
        default:
            break;
    }
}

// An open picture acts as button 3; a locked one opens the buy or coins path, except on the world
// screen, where it does nothing.
void GUIBase::OnClickCenterMenu(CCObject*) {
    if (m_centreAccess == 1) {
        OnClickButton3(nullptr);
    } else if (m_screen != kScreenWorld) {
        BuyOrGetCoinsOrNextScreen(false);
    }
}

// Worlds stop at ZTKWorldIndustrial; the screen is redrawn even when nothing moved.
void GUIBase::OnClickRightArrow(CCObject*) {
    g_ZTKCore->PlaySound(ZTKSoundMenu);
    if (m_screen == kScreenCar) {
        m_shownCar = NextCar(m_shownCar);
        RefreshCar();
    } else if (m_screen == kScreenWorld) {
        if (m_shownWorld < ZTKWorldIndustrial) ++m_shownWorld;
        RefreshWorld();
    }
}

void GUIBase::OnClickLeftArrow(CCObject*) {
    g_ZTKCore->PlaySound(ZTKSoundMenu);
    if (m_screen == kScreenCar) {
        m_shownCar = PreviousCar(m_shownCar);
        RefreshCar();
    } else if (m_screen == kScreenWorld) {
        // Worlds stop at ZTKWorldGreen on the left.
        if (m_shownWorld > ZTKWorldGreen) --m_shownWorld;
        RefreshWorld();
    }
}

// The switch picture follows the status read back after the toggle.
void GUIBase::MenuSoundStatus(CCObject*) {
    ZTKCore* core = g_ZTKCore;
    core->SetSoundStatus(!core->GetSoundStatus());
    m_soundToggle->setTextureRect(GarageLayout::SoundToggleRect(core->GetSoundStatus()));
}

void GUIBase::MenuMusicStatus(CCObject*) {
    ZTKCore* core = g_ZTKCore;
    core->SetMusicStatus(!core->GetMusicStatus());
    m_musicToggle->setTextureRect(GarageLayout::MusicToggleRect(core->GetMusicStatus()));
}
