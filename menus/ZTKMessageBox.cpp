/*
 * File-local helpers add every dialog element as a child of the box: AddLabel adds labels, and
 * AddButton wraps each button in a menu of its own at the box's origin. Sheet buttons are cut from
 * rectangles of ButtonSheet::kFile. Each building operation re-initialises the sprite with the
 * small or large picture, centres it, adds its title, lines and buttons, and only then makes the
 * box visible. Every handler but one passes a single ZTKMessageBoxResult to the owner, if there is
 * one. MessageBoxOnBeforeExit saves the coin count and exits itself.
 */
#include "ZTKMessageBox.h"

#include <string>

#include "ButtonSheet.h"
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemSprite.h"
#include "ZTKCore.h"

using namespace cocos2d;

namespace {

const char* const kSmallBoxPicture = "img/message_box_1.png";
const char* const kLargeBoxPicture = "img/message_box_2.png";
const char* const kCloseButtonPicture = "img/message_box_btn_close.png";

const char* const kGreenFont = "font/Cartoon_ad_green_42.fnt";
const char* const kGreyFont = "font/Cartoon_ad_grey_42.fnt";
const char* const kYellowFont = "font/Cartoon_ad_yellow_42.fnt";
// Titles use the green font and are also tinted with this colour through setColor.
const ccColor3B kTitleTint = {37, 113, 34};

// The titled boxes share their title banner, text lines and close button.
const CCPoint kTitlePosition(465, 522);
// Rotations are in degrees and positive means clockwise, so the title and close button lean 3
// degrees counter-clockwise and text lines lean 1.5.
const float kTitleRotation = -3;
const float kTitleScale = 0.85f;
// Every text line is centred at this x, and each box chooses only its y.
const float kLineX = 500;
const float kLineRotation = -1.5f;
const CCPoint kClosePosition(750, 535);
const float kCloseRotation = -3;

// Buy box: one word a line, 60 apart downwards.
const CCPoint kFirstWordPosition(460, 440);
// From y 440, a five-word text puts its last word at 440 - 4 * 60 = 200, still above the approve
// button at y 160.
const float kWordSpacing = 60;
// This scale also applies to the buy box's title, which is smaller there than kTitleScale.
const float kWordScale = 0.4f;

// End-of-run box.
const float kStatisticScale = 0.5f;
// The captions and values alternate between +5 and -5 degrees from one row to the next.
const float kStatisticTilt = 5;

// A sheet button's normal picture; its selected and disabled pictures are one
// other rectangle of the sheet.
struct SheetButton {
    CCRect normal;
    CCRect pressed;
};
// Pairs the normal and pressed rectangles that ButtonSheet gives for one row of the sheet.
SheetButton RowButton(float row) {
    return {ButtonSheet::Normal(row), ButtonSheet::Pressed(row)};
}
const SheetButton kApproveButton = RowButton(ButtonSheet::kRowBuy);
const SheetButton kResumeButton = RowButton(ButtonSheet::kRowResume);
const SheetButton kRestartButton = RowButton(ButtonSheet::kRowRestart);
const SheetButton kMainMenuButton = RowButton(ButtonSheet::kRowMainMenu);
// The yes and no buttons share a row of half-width pictures.
const SheetButton kYesButton = {CCRect(0, 893, 146, 80), CCRect(292, 893, 146, 80)};
// No uses the other half of the same row: its normal picture starts at x 146, and its pressed one
// at 438 = 292 + 146.
const SheetButton kNoButton = {CCRect(146, 893, 146, 80), CCRect(438, 893, 146, 80)};

// Turns n into decimal text through the hub's helper, starting from an empty string.
std::string Decimal(int n) {
    std::string text;
    ZTKCore::AddIntToString(n, text);
    return text;
}

// Adds a label to the box, unless its font could not be read (the engine has
// named the file then).
CCLabelBMFont* AddLabel(CCNode* box, const char* text, const char* font, const CCPoint& position,
                        float rotation, float scale) {
    CCLabelBMFont* label = CCLabelBMFont::create(text, font);
    // A null label, or one with no texture, means the font was not read; nothing is added, and
    // callers get null.
    if (!label || !label->getTexture()) return nullptr;
    label->setScale(scale);
    label->setRotation(rotation);
    label->setPosition(position);
    box->addChild(label);
    return label;
}

void AddTitle(CCNode* box, const char* text, float scale) {
    // The tint is applied only when the label exists, because AddLabel returns null on failure.
    CCLabelBMFont* title = AddLabel(box, text, kGreenFont, kTitlePosition, kTitleRotation, scale);
    if (title) title->setColor(kTitleTint);
}

// y picks the row; for example, the two-line boxes use 360 and 300.
void AddLine(CCNode* box, const char* text, float y, float scale) {
    AddLabel(box, text, kGreyFont, CCPoint(kLineX, y), kLineRotation, scale);
}

// One menu of its own for each button, at the box's origin.
void AddButton(ZTKMessageBox* box, CCNode* normal, CCNode* pressed, CCNode* disabled,
               const CCPoint& position, float rotation, SEL_MenuHandler handler) {
    // The box is the target, so handler must be a ZTKMessageBox member given through
    // menu_selector.
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, pressed, disabled, box, handler);
    CCMenu* menu = CCMenu::create(item, NULL);
    menu->setPosition(CCPointZero);
    // The menu sits at CCPointZero, so this position is in the box picture's coordinates.
    item->setPosition(position);
    item->setRotation(rotation);
    box->addChild(menu);
}

void AddSheetButton(ZTKMessageBox* box, const SheetButton& button, const CCPoint& position,
                    SEL_MenuHandler handler) {
    // Without a normal picture the whole button is left out; a pressed picture that fails to load
    // is passed on as null.
    CCSprite* normal = CCSprite::create(ButtonSheet::kFile, button.normal);
    if (!normal) return;
    // Selected and disabled each get a separate sprite of the same rectangle, because a cocos2d
    // node can have only one parent.
    AddButton(box, normal, CCSprite::create(ButtonSheet::kFile, button.pressed),
              CCSprite::create(ButtonSheet::kFile, button.pressed), position, 0, handler);
}

void AddCloseButton(ZTKMessageBox* box) {
    CCSprite* picture = CCSprite::create(kCloseButtonPicture);
    // If the picture cannot be loaded, the box has no close button.
    if (!picture) return;
    AddButton(box, picture, picture, picture, kClosePosition, kCloseRotation,
              menu_selector(ZTKMessageBox::MessageBoxOnClose));
}

// Statistic captions and values of the end-of-run box tilt one way or the
// other; a positive tilt is clockwise.
void AddCaption(CCNode* box, const char* text, const CCPoint& position, float tilt) {
    // Captions are grey and values yellow, both drawn at kStatisticScale.
    AddLabel(box, text, kGreyFont, position, tilt, kStatisticScale);
}

void AddValue(CCNode* box, const std::string& text, const CCPoint& position, float tilt) {
    AddLabel(box, text.c_str(), kYellowFont, position, tilt, kStatisticScale);
}

}  // namespace

// If the picture fails to load, the half-made box is deleted and null is returned. Otherwise it is
// autoreleased, so the caller must add it to a parent to keep it.
ZTKMessageBox* ZTKMessageBox::create(ZTKOwnerMessageBox* owner) {
    ZTKMessageBox* box = new ZTKMessageBox(owner);
    if (!box->initWithFile(kSmallBoxPicture)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    // The owner later finds the box by this tag to remove it.
    box->setTag(kMessageBoxTag);
    // It stays hidden until a building operation has added its children and calls
    // setVisible(true).
    box->setVisible(false);
    return box;
}

ZTKMessageBox::ZTKMessageBox(ZTKOwnerMessageBox* owner) : m_owner(owner) {}

ZTKMessageBox::~ZTKMessageBox() {}

void ZTKMessageBox::TransformToCenter() {
    // CCSprite's default anchor is its centre, so this puts the middle of the picture at the
    // middle of the screen.
    setPosition(CCPoint(g_ZTKCore->GetHalfWidth(), g_ZTKCore->GetHalfHeight()));
}

// An empty hook of the box's interface; nothing calls it.
void ZTKMessageBox::BBQ10Crutch() {}

void ZTKMessageBox::MessageBoxOnClose(CCObject*) {
    // With no owner the tap has no effect, and the box stays on screen.
    if (m_owner) m_owner->MessageBoxClose(ZTKMessageBoxResultClose);
}

void ZTKMessageBox::MessageBoxOnMainMenu(CCObject*) {
    if (m_owner) m_owner->MessageBoxClose(ZTKMessageBoxResultClose);
}

void ZTKMessageBox::MessageBoxOnBuyApprove(CCObject*) {
    if (m_owner) m_owner->MessageBoxClose(ZTKMessageBoxResultBuyApproved);
}

void ZTKMessageBox::MessageBoxOnResume(CCObject*) {
    if (m_owner) m_owner->MessageBoxClose(ZTKMessageBoxResultResume);
}

void ZTKMessageBox::MessageBoxOnExit(CCObject*) {
    if (m_owner) m_owner->MessageBoxClose(ZTKMessageBoxResultExit);
}

void ZTKMessageBox::MessageBoxOnRestart(CCObject*) {
    if (m_owner) m_owner->MessageBoxClose(ZTKMessageBoxResultRestart);
}

void ZTKMessageBox::MessageBoxOnBeforeExit(CCObject*) {
    // The coin count is saved before Exit is called.
    g_ZTKCore->SaveMonetsCount();
    g_ZTKCore->Exit();
}

void ZTKMessageBox::MessageBoxBeforeExit() {
    // Re-initialising with a file swaps the box's picture; every child position below is in that
    // picture's coordinates.
    initWithFile(kSmallBoxPicture);
    TransformToCenter();
    AddTitle(this, "EXIT", kTitleScale);
    AddLine(this, "ARE_YOU_SURE_YOU_WANT", 360, 0.7f);
    AddLine(this, "TO_EXIT_THE_GAME?", 300, 0.7f);
    AddCloseButton(this);
    AddSheetButton(this, kYesButton, CCPoint(400, 160),
                   menu_selector(ZTKMessageBox::MessageBoxOnBeforeExit));
    AddSheetButton(this, kNoButton, CCPoint(600, 160),
                   menu_selector(ZTKMessageBox::MessageBoxOnClose));
    setVisible(true);
}

void ZTKMessageBox::MessageBoxPause() {
    // The pause box uses the large picture. Its heading is a plain grey label with no tinted
    // title, and its three buttons are 100 apart going down.
    initWithFile(kLargeBoxPicture);
    TransformToCenter();
    AddLabel(this, "PAUSE", kGreyFont, CCPoint(500, 430), 0, kTitleScale);
    AddSheetButton(this, kResumeButton, CCPoint(500, 350),
                   menu_selector(ZTKMessageBox::MessageBoxOnResume));
    AddSheetButton(this, kRestartButton, CCPoint(500, 250),
                   menu_selector(ZTKMessageBox::MessageBoxOnRestart));
    AddSheetButton(this, kMainMenuButton, CCPoint(500, 150),
                   menu_selector(ZTKMessageBox::MessageBoxOnMainMenu));
    setVisible(true);
}

void ZTKMessageBox::MessageBoxMaxLevel(const char* text) {
    initWithFile(kSmallBoxPicture);
    TransformToCenter();
    AddTitle(this, "UPGRADES", kTitleScale);
    // The caller's text goes on a single line at half scale; nothing breaks it up.
    AddLine(this, text, 340, 0.5f);
    AddCloseButton(this);
    setVisible(true);
}

void ZTKMessageBox::ShowGetCoinsComingSoon() {
    initWithFile(kSmallBoxPicture);
    TransformToCenter();
    AddTitle(this, "GET_COINS", kTitleScale);
    AddLine(this, "COMING_SOON...", 360, 0.7f);
    AddCloseButton(this);
    setVisible(true);
}

void ZTKMessageBox::ShowGetCoins() {
    initWithFile(kSmallBoxPicture);
    TransformToCenter();
    AddTitle(this, "GET_COINS", kTitleScale);
    AddLine(this, "NOT_ENOUGH_COINS.", 360, 0.7f);
    AddLine(this, "PLEASE_COLLECT_MORE_COINS_IN_THE_GAME.", 300, 0.5f);
    AddCloseButton(this);
    setVisible(true);
}

void ZTKMessageBox::ShowBuyApprove(const char* text, const char* title) {
    initWithFile(kSmallBoxPicture);
    TransformToCenter();
    // The approve button is added before the title and words. Children with equal z draw in the
    // order they were added, so the labels draw over it.
    AddSheetButton(this, kApproveButton, CCPoint(500, 160),
                   menu_selector(ZTKMessageBox::MessageBoxOnBuyApprove));
    AddTitle(this, title, kWordScale);
    // A null text counts as empty and shows no word lines.
    std::string rest = text ? text : "";
    CCPoint position = kFirstWordPosition;
    // Example: "BUY THIS CAR" gives BUY, THIS and CAR at y 440, 380 and 320, and the loop ends
    // when rest is empty. With "A  B", the rest after A is " B", which starts with a blank, so B
    // is never shown.
    while (!rest.empty() && rest[0] != ' ') {
        const size_t blank = rest.find(' ');
        const std::string word = rest.substr(0, blank);
        // With no blank left, erase(0, npos) clears rest, so the loop ends after the last word.
        rest.erase(0, blank == std::string::npos ? blank : blank + 1);
        AddLabel(this, word.c_str(), kGreyFont, position, kLineRotation, kWordScale);
        position.y -= kWordSpacing;
    }
    AddCloseButton(this);
    setVisible(true);
}

void ZTKMessageBox::MessageBoxGameOver(ZTK_GAME_OVER_TYPE kind) {
    initWithFile(kLargeBoxPicture);
    TransformToCenter();
    const bool finish = kind == ZTK_GAME_OVER_FINISH;
    AddLabel(this, finish ? "FINISH" : "GAME_OVER", kGreyFont, CCPoint(500, 530), 0, kTitleScale);
    if (finish) {
        // The line reads "+", then the digits of kFinishBonusCoins, then "_COINS".
        const std::string bonus = "+" + Decimal(kFinishBonusCoins) + "_COINS";
        AddLabel(this, bonus.c_str(), kGreenFont, CCPoint(500, 500), 0, kStatisticScale);
    } else if (kind == ZTK_GAME_OVER_OUT_OF_FUEL || kind == ZTK_GAME_OVER_DRIVER_DEAD) {
        const char* reason =
            kind == ZTK_GAME_OVER_OUT_OF_FUEL ? "OUT_OF_FUEL" : "THE_DRIVER_IS_DEAD";
        AddLabel(this, reason, kYellowFont, CCPoint(500, 490), 0, kStatisticScale);
    }
    // Restart sits on the left and main menu on the right, both at y 100 below the statistics.
    AddSheetButton(this, kRestartButton, CCPoint(300, 100),
                   menu_selector(ZTKMessageBox::MessageBoxOnRestart));
    AddSheetButton(this, kMainMenuButton, CCPoint(700, 100),
                   menu_selector(ZTKMessageBox::MessageBoxOnMainMenu));

    // Captions form two columns at x 170 and x 600. Each value sits to the right of its caption,
    // near the same row and with the same tilt.
    AddCaption(this, "NEW_DISTANCE:", CCPoint(170, 430), kStatisticTilt);
    AddCaption(this, "NEW_COINS:", CCPoint(170, 330), -kStatisticTilt);
    AddCaption(this, "TOTAL_COINS:", CCPoint(170, 230), kStatisticTilt);
    AddCaption(this, "AIR_TIMES:", CCPoint(600, 430), -kStatisticTilt);
    AddCaption(this, "FLIPS:", CCPoint(600, 360), kStatisticTilt);
    AddCaption(this, "BACK_FLIPS:", CCPoint(600, 290), -kStatisticTilt);
    AddCaption(this, "NECK_FLIPS:", CCPoint(600, 220), kStatisticTilt);

    ZTKCore* hub = g_ZTKCore;
    // The values are read from the hub once, here; the box does not update them afterwards.
    AddValue(this, Decimal(hub->GetNewDistance()), CCPoint(320, 417), kStatisticTilt);
    AddValue(this, "+" + Decimal(hub->GetNewCoinsCount()), CCPoint(310, 343), -kStatisticTilt);
    AddValue(this, Decimal(hub->GetMoneyCount()), CCPoint(330, 217), kStatisticTilt);
    // The cast truncates the air time, so 2.9 is shown as "2".
    AddValue(this, Decimal(static_cast<int>(hub->GetAirTimes())), CCPoint(730, 440),
             -kStatisticTilt);
    AddValue(this, Decimal(hub->GetFlips()), CCPoint(710, 350), kStatisticTilt);
    AddValue(this, Decimal(hub->GetBackFlips()), CCPoint(740, 303), -kStatisticTilt);
    AddValue(this, Decimal(hub->GetNeckFlips()), CCPoint(740, 208), kStatisticTilt);
    setVisible(true);
}
