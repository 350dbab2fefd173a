/*
 * Builds the title screen each time the layer enters. It resumes a paused hub, shows the loading
 * picture centred on the screen and a scaled "TAP_TO_CONTINUE..." label at (700, 150), and stops
 * the motor noise. Each of the two is the only item of its own menu, and a tap on either runs
 * MenuPlayCallback. That callback regenerates the landscape and the physics world before it
 * switches to the race scene.
 */
#include "ZTKMainMenu.h"

#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemLabel.h"
#include "CCMenuItemSprite.h"
#include "CCSprite.h"
#include "ScreenNodes.h"
#include "ZTKCore.h"

using namespace cocos2d;

namespace {

// The words lie above the picture.
const int kZPicture = 0;
const int kZWords = 1;

// With the menu at the origin, each item's position is given in the layer's own coordinates.
CCMenu* MenuAtOrigin(CCMenuItem* item) {
    CCMenu* menu = CCMenu::create(item, NULL);
    menu->setPosition(ccp(0, 0));
    return menu;
}

}  // namespace

ZTKMainMenu::ZTKMainMenu() {}

void ZTKMainMenu::onEnter() {
    CCLayer::onEnter();
    ZTKCore* core = g_ZTKCore;
    if (core->IsPause()) core->Resume();

    CCSprite* loader = Picture("img/loader.png");
    CCMenuItemSprite* picture = CCMenuItemSprite::create(
        loader, loader, loader, this, menu_selector(ZTKMainMenu::MenuPlayCallback));
    CCMenu* pictureMenu = MenuAtOrigin(picture);
    picture->setPosition(ccp(core->GetHalfWidth(), core->GetHalfHeight()));
    addChild(pictureMenu, kZPicture);

    CCLabelBMFont* words =
        CCLabelBMFont::create("TAP_TO_CONTINUE...", "font/Cartoon_ad_grey_42.fnt", 42);
    words->setScale(0.7f);
    CCMenuItemLabel* wordsItem =
        CCMenuItemLabel::create(words, this, menu_selector(ZTKMainMenu::MenuPlayCallback));
    CCMenu* wordsMenu = MenuAtOrigin(wordsItem);
    wordsItem->setPosition(ccp(700, 150));
    addChild(wordsMenu, kZWords);

    core->StopMotorNoise();
}

void ZTKMainMenu::MenuPlayCallback(CCObject*) {
    ZTKCore* core = g_ZTKCore;
    core->GenerateLandscape();
    core->ReInitWorld();
    core->GoToScene(ZTKSceneWorld);
}

void ZTKMainMenu::MenuCloseCallback(CCObject*) {
    g_ZTKCore->Exit();
}
