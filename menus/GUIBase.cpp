/*
 * Builds the garage layer in onEnter and runs its splash timer in update. Each button sits alone
 * in a menu placed at the origin, so an item's own position is its place on the layer, and the
 * layer adds the menus through the items' parents. The screens are activated before most nodes are
 * added, while the loading picture covers them; update hides it and unlocks the menu once the
 * splash time has passed unless a box is open. The back key steps back through button 1 or, on the
 * car screen, asks before exit.
 */
#include "GUIBase.h"

#include "ButtonSheet.h"
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemSprite.h"
#include "CCSprite.h"
#include "GarageLayout.h"
#include "ScreenNodes.h"
#include "ZTKCore.h"
#include "ZTKMessageBox.h"

using namespace cocos2d;

namespace {

// One item alone in a menu placed at (0, 0), so the item's position is a
// layer position. The menu is the item's parent.
CCMenuItemSprite* Button(CCNode* normal, CCNode* selected, CCNode* disabled, GUIBase* target,
                         SEL_MenuHandler callback, float x, float y) {
    // The item is given to the menu here; callers add the menu, not the item, through getParent().
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, selected, disabled, target, callback);
    CCMenu* menu = CCMenu::create(item, NULL);
    menu->setPosition(ccp(0, 0));
    item->setPosition(ccp(x, y));
    return item;
}

CCSprite* SheetPicture() {
    // All three states of every sheet button start as the normal cell of the first row.
    return Picture(ButtonSheet::kFile, ButtonSheet::Normal(ButtonSheet::kRowMore));
}

// An arrow picture from its sheet; the cell at x 50 points right, the one at
// x 0 (pressed and disabled) left.
CCSprite* Arrow(float x, bool mirrored) {
    CCSprite* arrow = Picture("img/arrows.png", CCRect(x, 0, 50, 140));
    arrow->setFlipX(mirrored);
    return arrow;
}

// An upgrade button: normal, pressed, and the normal picture greyed when disabled.
CCMenuItemSprite* UpgradeButton(const char* normal, const char* pressed, GUIBase* target,
                                SEL_MenuHandler callback, float x) {
    CCSprite* disabled = Picture(normal);
    // A separate sprite carries the grey tint so the normal picture keeps its own colour.
    disabled->setColor(ccc3(150, 150, 150));
    // All four upgrade buttons share y 325; their x values 170, 390, 610 and 830 are 220 apart,
    // like the labels made for them.
    return Button(Picture(normal), Picture(pressed), disabled, target, callback, x, 325);
}

}  // namespace

GUIBase::GUIBase(bool upgradeFirst)
    : m_balanceLabel(nullptr),
      m_soundToggle(nullptr),
      m_button1Normal(nullptr),
      m_button1Selected(nullptr),
      m_button1Disabled(nullptr),
      m_button2Normal(nullptr),
      m_button2Selected(nullptr),
      m_button2Disabled(nullptr),
      m_button3Normal(nullptr),
      m_button3Selected(nullptr),
      m_button3Disabled(nullptr),
      m_screen(kScreenNone),
      m_title(nullptr),
      m_button1(nullptr),
      m_button2(nullptr),
      m_button3(nullptr),
      m_centreNormal(nullptr),
      m_centreSelected(nullptr),
      m_centreDisabled(nullptr),
      m_centreItem(nullptr),
      m_leftArrow(nullptr),
      m_rightArrow(nullptr),
      m_centreFrame(nullptr),
      m_nameLabel(nullptr),
      m_awdItem(nullptr),
      m_engineItem(nullptr),
      m_suspensionItem(nullptr),
      m_tiresItem(nullptr),
      m_upgradeLabels(),
      m_centreButton(ZTKGUICenterButtonHidden),
      m_openBox(nullptr),
      m_shownWorld(ZTKWorldGreen),
      m_pendingType(0),
      m_pendingLevel(0),
      m_splashTime(0),
      m_centreAccess(0),
      m_upgradeFirst(upgradeFirst),
      m_musicToggle(nullptr),
      m_worldLabel(nullptr) {
    // The car shown first is the core's current car number.
    m_shownCar = g_ZTKCore->GetNumberOfCar();
}

GUIBase::~GUIBase() {}

bool GUIBase::init() {
    if (!CCLayer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void GUIBase::onEnter() {
    CCLayer::onEnter();
    ZTKCore* core = g_ZTKCore;
    // A game left paused is resumed on entering the garage.
    if (core->IsPause()) core->Resume();
    const float halfW = core->GetHalfWidth(), halfH = core->GetHalfHeight();
    using namespace GarageLayout;

    CCSprite* background = Picture("img/guibg.png");
    background->setPosition(ccp(halfW, halfH));
    m_balanceLabel =
        Label(core->GetMoneyCountAsString(), kBalanceFont, kBalanceWidth, 0.75f, 185, 562);

    // The toggle uses one sprite for all three states, so the cell picked from the stored status
    // is what the player sees, pressed or not.
    m_soundToggle = Picture("img/sound_status.png", SoundToggleRect(core->GetSoundStatus()));
    CCMenuItemSprite* soundItem = Button(m_soundToggle, m_soundToggle, m_soundToggle, this,
                                         menu_selector(GUIBase::MenuSoundStatus), 900, 560);
    m_musicToggle = Picture("img/music_btn.png", MusicToggleRect(core->GetMusicStatus()));
    CCMenuItemSprite* musicItem = Button(m_musicToggle, m_musicToggle, m_musicToggle, this,
                                         menu_selector(GUIBase::MenuMusicStatus), 800, 560);

    m_button1Normal = SheetPicture();
    m_button1Selected = SheetPicture();
    m_button1Disabled = SheetPicture();
    m_button1 = Button(m_button1Normal, m_button1Selected, m_button1Disabled, this,
                       menu_selector(GUIBase::OnClickButton1), 200, 80);
    m_button2Normal = SheetPicture();
    m_button2Selected = SheetPicture();
    m_button2Disabled = SheetPicture();
    m_button2 = Button(m_button2Normal, m_button2Selected, m_button2Disabled, this,
                       menu_selector(GUIBase::OnClickButton2), 500, 80);
    m_button3Normal = SheetPicture();
    m_button3Selected = SheetPicture();
    m_button3Disabled = SheetPicture();
    m_button3 = Button(m_button3Normal, m_button3Selected, m_button3Disabled, this,
                       menu_selector(GUIBase::OnClickButton3), 800, 80);

    m_title = Label("", kGreyFont, kLabelWidth, 1, 500, 555);
    // Each arrow points its own way in every state: the left one uses the x 50 cell flipped when
    // normal and the x 0 cell as it is when pressed, the right one the reverse.
    m_leftArrow = Button(Arrow(50, true), Arrow(0, false), Arrow(0, false), this,
                         menu_selector(GUIBase::OnClickLeftArrow), 200, 300);
    m_rightArrow = Button(Arrow(50, false), Arrow(0, true), Arrow(0, true), this,
                          menu_selector(GUIBase::OnClickRightArrow), 800, 300);
    m_centreFrame = Picture(kFrameFile, FrameRect(true));
    m_centreFrame->setPosition(ccp(halfW, halfH));
    m_nameLabel = Label("", kYellowFont, kLabelWidth, 0.75f, 500, 475);

    m_centreNormal = Picture("img/jeep_open.png");
    m_centreSelected = Picture("img/jeep_open.png");
    m_centreDisabled = Picture("img/jeep_open.png");
    m_centreItem = Button(m_centreNormal, m_centreSelected, m_centreDisabled, this,
                          menu_selector(GUIBase::OnClickCenterMenu), halfW, halfH);
    m_worldLabel = Label("LEVEL:_1", kGreyFont, kLabelWidth, 0.5f, 500, 200);

    m_awdItem = UpgradeButton("img/4wd.png", "img/4wd_push.png", this,
                              menu_selector(GUIBase::OnClickUpd4WD), 170);
    m_engineItem = UpgradeButton("img/engine.png", "img/engine_push.png", this,
                                 menu_selector(GUIBase::OnClickUpdEngine), 390);
    m_suspensionItem = UpgradeButton("img/suspension.png", "img/suspension_push.png", this,
                                     menu_selector(GUIBase::OnClickUpdSuspension), 610);
    m_tiresItem = UpgradeButton("img/tires.png", "img/tires_push.png", this,
                                menu_selector(GUIBase::OnClickUpdTire), 830);
    m_costTitle = Label("", kGreyFont, kLabelWidth, 0.6f, 350, 190);
    m_costValue = Label("", kYellowFont, kLabelWidth, 0.85f, 550, 190);

    // Made last, and on the layer at once: before the screens are shown.
    for (int k = 0; k < 4; ++k) {
        // For k from 0 to 3 the price lies at x 185, 405, 625 and 845 and the level 25 further
        // right and 40 higher.
        CCLabelBMFont* price = Label("0", kYellowFont, kLabelWidth, 0.6f, 185 + 220 * k, 185);
        CCLabelBMFont* level = Label("0", kYellowFont, kLabelWidth, 0.6f, 210 + 220 * k, 225);
        for (CCLabelBMFont* label : {price, level}) {
            label->setVisible(false);
            addChild(label, kZLabels);
        }
        // Even slots hold prices and odd slots levels, so upgrade k owns slots 2k and 2k+1.
        m_upgradeLabels[2 * k] = price;
        m_upgradeLabels[2 * k + 1] = level;
    }

    m_loader = Picture("img/loader.png");

    // The car screen is always set up; with m_upgradeFirst the world and upgrade screens are
    // activated after it, in that order.
    SelectCarSceneActivate();
    if (m_upgradeFirst) {
        SelectWorldSceneActivate();
        UpgradeSceneActivate();
    }
    // Only the upgrade labels are on the layer yet, so this locks nothing:
    // the buttons work under the loading picture, and in later garages.
    DisableMenu();
    m_loader->setPosition(ccp(halfW, halfH));
    // On the first splash the loader starts hidden, so update never runs the timer then.
    m_loader->setVisible(!core->IsFirstSplash());

    const std::pair<CCNode*, int> children[] = {
        {background, kZBackground},
        {m_balanceLabel, kZControls},
        {soundItem->getParent(), kZControls},
        {musicItem->getParent(), kZControls},
        {m_button1->getParent(), kZControls},
        {m_button2->getParent(), kZControls},
        {m_button3->getParent(), kZControls},
        {m_title, kZControls},
        {m_leftArrow->getParent(), kZControls},
        {m_rightArrow->getParent(), kZControls},
        {m_centreFrame, kZFrame},
        {m_nameLabel, kZFrame},
        {m_centreItem->getParent(), kZCentrePicture},
        {m_worldLabel, kZWorldLabel},
        {m_awdItem->getParent(), kZControls},
        {m_engineItem->getParent(), kZControls},
        {m_suspensionItem->getParent(), kZControls},
        {m_tiresItem->getParent(), kZControls},
        {m_costTitle, kZLabels},
        {m_costValue, kZLabels},
        {m_loader, kZLoader},
    };
    // Menus go in through the items' parents, since Button already put each item into its own
    // menu.
    for (const auto& [child, z] : children) addChild(child, z);

    // Sounds still playing from the previous scene are stopped once the garage is built.
    core->StopAllSound();
    setKeypadEnabled(true);
    scheduleUpdate();
}

void GUIBase::update(float dt) {
    // Once the loader is hidden this returns at once, so the timer runs only while it shows.
    if (!m_loader->isVisible()) return;
    m_splashTime += dt;
    // m_splashTime starts at 0 and adds each frame's dt; if kSplashSeconds were 2, frames of 0.5 s
    // would reach 2.5 on the fifth frame and hide the loader there.
    if (m_splashTime > GarageLayout::kSplashSeconds) {
        // A box opened under the splash keeps its lock until it is closed.
        if (!m_openBox) EnableMenu();
        m_loader->setVisible(false);
    }
}

void GUIBase::keyMenuClicked() {}

void GUIBase::keyBackClicked() {
    // Outside the car screen Back acts as button 1 with no sender; on the car screen it opens a
    // box that asks before leaving, and does nothing if OpenBox gives none.
    if (m_screen != kScreenCar) {
        OnClickButton1(nullptr);
    } else if (ZTKMessageBox* box = OpenBox()) {
        box->MessageBoxBeforeExit();
    }
}
