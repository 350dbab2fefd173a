#pragma once

#include "CCSprite.h"
#include "ZTKOwnerMessageBox.h"
#include "ZTKTypes.h"

// The game's one dialog: a sprite showing the box picture, centred on the
// screen, with labels and one menu per button as its children. A screen
// creates it with itself as owner, adds it at kMessageBoxZOrder and calls one
// building operation; a button then reports one result to the owner, which
// removes the box by kMessageBoxTag.
class ZTKMessageBox : public cocos2d::CCSprite {
  public:
    static constexpr int kMessageBoxTag = 999;
    static constexpr int kMessageBoxZOrder = 10000;

    // Hidden, tagged kMessageBoxTag, showing "img/message_box_1.png";
    // autoreleased. Null when that picture cannot be loaded.
    static ZTKMessageBox* create(ZTKOwnerMessageBox* owner);
    // The owner is not owned and may be null: the buttons then do nothing,
    // except yes of the exit confirmation.
    explicit ZTKMessageBox(ZTKOwnerMessageBox* owner);
    ~ZTKMessageBox() override;

    // Centres the box on the design size.
    void TransformToCenter();
    void BBQ10Crutch();

    // Button handlers; the sender is ignored.
    void MessageBoxOnClose(cocos2d::CCObject* sender);
    void MessageBoxOnMainMenu(cocos2d::CCObject* sender);
    void MessageBoxOnBuyApprove(cocos2d::CCObject* sender);
    void MessageBoxOnResume(cocos2d::CCObject* sender);
    void MessageBoxOnExit(cocos2d::CCObject* sender);
    void MessageBoxOnRestart(cocos2d::CCObject* sender);
    // Saves the coin balance and ends the game; the owner is not told.
    void MessageBoxOnBeforeExit(cocos2d::CCObject* sender);

    // Building operations: each is called once on a new box and shows it. A
    // picture or font that cannot be loaded leaves its one element out (the
    // engine names the file); the texts are copied.
    void MessageBoxBeforeExit();
    void MessageBoxPause();
    void MessageBoxMaxLevel(const char* text);
    void ShowGetCoinsComingSoon();
    void ShowGetCoins();
    // The text shows one word a line, broken at blanks; a leading blank or two
    // blanks in a row end the lines there.
    void ShowBuyApprove(const char* text, const char* title);
    // Reads the run's statistics from the hub now.
    void MessageBoxGameOver(ZTK_GAME_OVER_TYPE kind);

  private:
    ZTKOwnerMessageBox* m_owner;
};
