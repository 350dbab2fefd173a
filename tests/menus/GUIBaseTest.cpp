/*
 * Tests the garage layer GUIBase on its car, world and upgrade screens. The tests cover the
 * layer's child order and z-orders, the position, scale and visibility of each element per screen,
 * and which cells of the button sheet each button shows. They also cover the four states of the
 * middle button, browsing cars and worlds, the sound and music switches, the path to a run, the
 * back key, what entering the garage stops or resumes, and how the garage copes with missing
 * files. The helpers fetch the sprite behind a menu item, its sheet row and whether it is drawn
 * mirrored. Hub state such as coins, owned cars and levels is set through g_ZTKCore before
 * OpenGarage builds a garage.
 */
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItemSprite.h"
#include "GarageTest.h"
#include "NodeTree.h"
#include "SimpleAudioEngine.h"
#include "ZTKWorldScene.h"

using namespace cocos2d;
using garage_test::GarageTest;
using garage_test::Saved;
using garage_test::Shows;
using garage_test::SoundedSinceSilence;
using garage_test::Tap;
using ztk_test::EngineHarness;
using ztk_test::SoundLog;

namespace {

// Calls one of the item's picture getters through a member pointer; the cast assumes the picture
// is a CCSprite.
CCSprite* Picture(CCMenuItemSprite* item, CCNode* (CCMenuItemSprite::*image)() const) {
    return static_cast<CCSprite*>((item->*image)());
}

// Mirrored left to right: the picture's left edge is drawn on the right.
bool Mirrored(CCSprite* sprite) {
    // An unmirrored quad has a smaller u at bottom-left than at bottom-right; a larger one means
    // the texture is flipped horizontally.
    return sprite->getQuad().bl.texCoords.u > sprite->getQuad().br.texCoords.u;
}

// The y of the texture rectangle's origin, which names the sheet row the picture is cut from.
float RowOf(CCSprite* sprite) {
    return sprite->getTextureRect().origin.y;
}

// The sheet rows of a button's normal and pressed pictures, and their x.
struct ButtonPictures {
    float normalRow;
    float pressedRow;
    float normalX;
    float pressedX;
};

// Also checks that the disabled picture uses the pressed cell, so ExpectRow covers all three
// pictures of the button.
ButtonPictures PicturesOf(CCMenuItemSprite* button) {
    CCSprite* normal = Picture(button, &CCMenuItemSprite::getNormalImage);
    CCSprite* pressed = Picture(button, &CCMenuItemSprite::getSelectedImage);
    CCSprite* disabled = Picture(button, &CCMenuItemSprite::getDisabledImage);
    EXPECT_EQ(pressed->getTextureRect().origin.x, disabled->getTextureRect().origin.x);
    EXPECT_EQ(RowOf(pressed), RowOf(disabled));
    return {RowOf(normal), RowOf(pressed), normal->getTextureRect().origin.x,
            pressed->getTextureRect().origin.x};
}

// A sheet button shows its normal cell at x 0 and its pressed cell at x 292 in the same row.
void ExpectRow(CCMenuItemSprite* button, float row, const char* name) {
    ButtonPictures pictures = PicturesOf(button);
    EXPECT_EQ(row, pictures.normalRow) << name;
    EXPECT_EQ(row, pictures.pressedRow) << name;
    EXPECT_EQ(0, pictures.normalX) << name;
    EXPECT_EQ(292, pictures.pressedX) << name;
}

// Lets a braced list of mixed node pointers become a vector inside the aggregate initialisers
// below.
std::vector<CCNode*> Nodes(std::initializer_list<CCNode*> nodes) {
    return nodes;
}

TEST_F(GarageTest, TheLayerHoldsItsElementsInTheirDrawingOrderWithTheirZOrders) {
    GUIBase* g = OpenGarage();
    ASSERT_NE(nullptr, g);
    std::vector<std::pair<CCNode*, int>> added;
    // The upgrade labels lead the expected order, each at z 30.
    for (CCLabelBMFont* label : g->m_upgradeLabels) added.push_back({label, 30});
    // Used only to reach the background, which the layout below expects as the first child drawn.
    std::vector<CCNode*> rest = ztk_test::Children(g);
    // The background is the first child drawn, of z 0 and not a label.
    auto menuOf = [](CCMenuItem* item) { return item->getParent(); };
    // Each menu holds one item, so a menu is found as its item's parent. A switch sprite sits two
    // levels under its menu: sprite, then item, then menu.
    const std::pair<CCNode*, int> layout[] = {
        {rest.at(0), 0},
        {g->m_balanceLabel, 1},
        {g->m_soundToggle->getParent()->getParent(), 1},
        {g->m_musicToggle->getParent()->getParent(), 1},
        {menuOf(g->m_button1), 1},
        {menuOf(g->m_button2), 1},
        {menuOf(g->m_button3), 1},
        {g->m_title, 1},
        {menuOf(g->m_leftArrow), 1},
        {menuOf(g->m_rightArrow), 1},
        {g->m_centreFrame, 20},
        {g->m_nameLabel, 20},
        {menuOf(g->m_centreItem), 10},
        {g->m_worldLabel, 11},
        {menuOf(g->m_awdItem), 1},
        {menuOf(g->m_engineItem), 1},
        {menuOf(g->m_suspensionItem), 1},
        {menuOf(g->m_tiresItem), 1},
        {g->m_costTitle, 30},
        {g->m_costValue, 30},
        {g->m_loader, 1000},
    };
    added.insert(added.end(), std::begin(layout), std::end(layout));
    // Compares the whole child list in drawing order, z-order included.
    ztk_test::ExpectChildrenInOrder(g, added);
    EXPECT_TRUE(Shows(static_cast<CCSprite*>(rest.at(0)), "img/guibg.png"));
    // With every menu at the origin, an item's position is also its position on the layer.
    for (CCNode* menu : ztk_test::Children(g)) {
        if (!dynamic_cast<CCMenu*>(menu)) continue;
        EXPECT_TRUE(menu->getPosition().equals(CCPointZero));
        EXPECT_EQ(1u, menu->getChildrenCount());
    }
}

// Every element after onEnter, on the car screen (scene type 3) and on the
// upgrade screen (scene type 4), of a fresh game.
TEST_F(GarageTest, LayoutAfterEnteringOnTheCarAndTheUpgradeScreen) {
    struct Shown {
        bool onCars;
        bool onUpgrades;
    };
    for (ZTKSceneType type : {ZTKSceneGarageCars, ZTKSceneGarageUpgrades}) {
        SCOPED_TRACE(type);
        GUIBase* g = OpenGarage(type);
        ASSERT_NE(nullptr, g);
        const bool cars = type == ZTKSceneGarageCars;
        EXPECT_EQ(cars ? GUIBase::kScreenCar : GUIBase::kScreenUpgrade, g->m_screen);
        // The upgrade screen comes first only when the garage opens with the upgrade scene type.
        EXPECT_EQ(cars, !g->IsUpgradeFirst());

        const struct {
            const char* name;
            CCNode* node;
            CCPoint position;
            float scale;
            Shown shown;
        } elements[] = {
            {"balance", g->m_balanceLabel, ccp(185, 562), 0.75f, {true, true}},
            {"sound switch", g->m_soundToggle->getParent(), ccp(900, 560), 1, {true, true}},
            {"music switch", g->m_musicToggle->getParent(), ccp(800, 560), 1, {true, true}},
            {"button 1", g->m_button1, ccp(200, 80), 1, {false, true}},
            {"button 2", g->m_button2, ccp(cars ? 200 : 500, 80), 1, {true, false}},
            {"button 3", g->m_button3, ccp(800, 80), 1, {true, true}},
            {"title", g->m_title, ccp(500, 555), 1, {true, true}},
            {"left arrow", g->m_leftArrow, ccp(200, 300), 1, {true, false}},
            {"right arrow", g->m_rightArrow, ccp(800, 300), 1, {true, false}},
            {"frame", g->m_centreFrame, ccp(500, 300), 1, {true, false}},
            {"name", g->m_nameLabel, ccp(500, 475), 0.75f, {true, false}},
            {"centre picture", g->m_centreItem, ccp(500, 300), 1, {true, false}},
            {"world label", g->m_worldLabel, ccp(500, 200), 0.5f, {false, false}},
            {"awd", g->m_awdItem, ccp(170, 325), 1, {false, true}},
            {"engine", g->m_engineItem, ccp(390, 325), 1, {false, true}},
            {"suspension", g->m_suspensionItem, ccp(610, 325), 1, {false, true}},
            {"tires", g->m_tiresItem, ccp(830, 325), 1, {false, true}},
            {"cost title", g->m_costTitle, ccp(cars ? 350 : 450, 190), 0.6f, {false, false}},
            {"cost value", g->m_costValue, ccp(550, 190), 0.85f, {false, false}},
            {"loader", g->m_loader, ccp(500, 300), 1, {cars, false}},
        };
        for (const auto& e : elements) {
            EXPECT_TRUE(e.node->getPosition().equals(e.position))
                << e.name << " at " << e.node->getPositionX() << ", " << e.node->getPositionY();
            EXPECT_FLOAT_EQ(e.scale, e.node->getScale()) << e.name;
            // Each element carries one expected visibility per screen type.
            EXPECT_EQ(cars ? e.shown.onCars : e.shown.onUpgrades, e.node->isVisible()) << e.name;
        }
        for (int k = 0; k < 4; ++k) {
            CCLabelBMFont* price = g->m_upgradeLabels[2 * k];
            CCLabelBMFont* level = g->m_upgradeLabels[2 * k + 1];
            // The four columns step by 220: prices at x 185, 405, 625 and 845, levels 25 further
            // right and 40 higher.
            EXPECT_TRUE(price->getPosition().equals(ccp(185 + 220 * k, 185))) << k;
            EXPECT_TRUE(level->getPosition().equals(ccp(210 + 220 * k, 225))) << k;
            EXPECT_FLOAT_EQ(0.6f, price->getScale());
            EXPECT_EQ(!cars, price->isVisible()) << k;
            EXPECT_EQ(!cars, level->isVisible()) << k;
            // The car screen leaves these labels at "0"; the upgrade screen fills in the level-2
            // price 2000 and "1/10".
            EXPECT_STREQ(cars ? "0" : "2000", price->getString()) << k;
            EXPECT_STREQ(cars ? "0" : "1/10", level->getString()) << k;
        }

        EXPECT_STREQ("0", g->m_balanceLabel->getString());
        EXPECT_STREQ(cars ? "SELECT_CAR" : "UPGRADE", g->m_title->getString());
        EXPECT_STREQ(cars ? "JEEP" : "", g->m_nameLabel->getString());
        EXPECT_STREQ(cars ? "LEVEL:_1" : "LEVEL_1:_REACH_345M\nBEST:_1M",
                     g->m_worldLabel->getString());
        EXPECT_STREQ("", g->m_costTitle->getString());

        // The switch cells for a fresh game, which starts with sound and music on.
        EXPECT_TRUE(g->m_soundToggle->getTextureRect().equals(CCRect(50, 0, 50, 40)));
        EXPECT_TRUE(g->m_musicToggle->getTextureRect().equals(CCRect(0, 0, 62, 40)));
        EXPECT_TRUE(g->m_centreFrame->getTextureRect().equals(CCRect(0, 0, 530, 328)));
        EXPECT_TRUE(Shows(g->m_centreFrame, "img/center_obj_frames.png"));
        EXPECT_TRUE(Shows(g->m_loader, "img/loader.png"));
        // Button rows differ by screen: 0, 486 and 405 on cars, and 162, 81 and 243 on upgrades.
        ExpectRow(g->m_button1, cars ? 0 : 162, "button 1");
        ExpectRow(g->m_button2, cars ? 486 : 81, "button 2");
        ExpectRow(g->m_button3, cars ? 405 : 243, "button 3");
        EXPECT_TRUE(g->m_button3->isEnabled());
        EXPECT_EQ(cars ? ZTKGUICenterButtonBuyDisabled : ZTKGUICenterButtonGetCoins,
                  g->m_centreButton);
        // No menus are disabled and no box is open or pending right after entering.
        EXPECT_TRUE(g->m_disabledMenus.empty());
        EXPECT_EQ(nullptr, g->m_openBox);
        EXPECT_EQ(0, g->m_pendingType);
    }
}

TEST_F(GarageTest, ArrowsAndSwitchesShowTheirCellsAndTheUpgradeButtonsGreyWhenDisabled) {
    GUIBase* g = OpenGarage();
    const struct {
        CCMenuItemSprite* arrow;
        bool normalMirrored, pressedMirrored;
    } arrows[] = {{g->m_leftArrow, true, false}, {g->m_rightArrow, false, true}};
    for (const auto& a : arrows) {
        CCSprite* normal = Picture(a.arrow, &CCMenuItemSprite::getNormalImage);
        CCSprite* pressed = Picture(a.arrow, &CCMenuItemSprite::getSelectedImage);
        CCSprite* disabled = Picture(a.arrow, &CCMenuItemSprite::getDisabledImage);
        EXPECT_TRUE(normal->getTextureRect().equals(CCRect(50, 0, 50, 140)));
        EXPECT_TRUE(pressed->getTextureRect().equals(CCRect(0, 0, 50, 140)));
        EXPECT_TRUE(disabled->getTextureRect().equals(CCRect(0, 0, 50, 140)));
        EXPECT_EQ(a.normalMirrored, Mirrored(normal));
        EXPECT_EQ(a.pressedMirrored, Mirrored(pressed));
        EXPECT_EQ(a.pressedMirrored, Mirrored(disabled));
        EXPECT_TRUE(Shows(normal, "img/arrows.png"));
    }
    for (CCSprite* toggle : {g->m_soundToggle, g->m_musicToggle}) {
        // The switch sprite itself is the item's normal image.
        auto* item = static_cast<CCMenuItemSprite*>(toggle->getParent());
        EXPECT_EQ(toggle, item->getNormalImage());
        EXPECT_EQ(nullptr, item->getSelectedImage()) << "the switches have no pressed picture";
        EXPECT_EQ(nullptr, item->getDisabledImage());
    }
    const struct {
        CCMenuItemSprite* item;
        const char* normal;
        const char* pressed;
    } upgrades[] = {
        {g->m_awdItem, "img/4wd.png", "img/4wd_push.png"},
        {g->m_engineItem, "img/engine.png", "img/engine_push.png"},
        {g->m_suspensionItem, "img/suspension.png", "img/suspension_push.png"},
        {g->m_tiresItem, "img/tires.png", "img/tires_push.png"},
    };
    for (const auto& u : upgrades) {
        CCSprite* disabled = Picture(u.item, &CCMenuItemSprite::getDisabledImage);
        EXPECT_TRUE(Shows(Picture(u.item, &CCMenuItemSprite::getNormalImage), u.normal));
        EXPECT_TRUE(Shows(Picture(u.item, &CCMenuItemSprite::getSelectedImage), u.pressed));
        EXPECT_TRUE(Shows(disabled, u.normal));
        // The disabled upgrade pictures reuse the normal picture, tinted grey at 150.
        EXPECT_TRUE(ccc3BEqual(ccc3(150, 150, 150), disabled->getColor()));
    }
}

TEST_F(GarageTest, TheFirstGarageLiesUnderTheLoadingPictureForTwoSecondsWithItsButtonsWorking) {
    GUIBase* g = OpenGarage();
    ASSERT_TRUE(g->m_loader->isVisible());
    EXPECT_EQ(1000, g->m_loader->getZOrder());
    // Touches reach the menus while the loading picture still covers them.
    Tap(g->m_button3);
    EXPECT_EQ(GUIBase::kScreenWorld, g->m_screen) << "the buttons react beneath the picture";
    Tap(g->m_button1);
    EXPECT_EQ(GUIBase::kScreenCar, g->m_screen);

    // One frame has run; 118 more make 1.98 s of frame time.
    EngineHarness::stepFrames(118);
    // At 119 frames the picture is still up; within three more frames it is gone.
    EXPECT_TRUE(g->m_loader->isVisible());
    EngineHarness::stepFrames(3);
    EXPECT_FALSE(g->m_loader->isVisible());
    EXPECT_TRUE(g->m_disabledMenus.empty());

    // A second garage in the same process opens without the loading picture.
    GUIBase* later = OpenGarage();
    ASSERT_NE(g, later);
    EXPECT_FALSE(later->m_loader->isVisible()) << "only the first garage of the process";
    Tap(later->m_button3);
    EXPECT_EQ(GUIBase::kScreenWorld, later->m_screen);
}

// The three screens share the elements and differ in what they show.
TEST_F(GarageTest, EachScreenShowsItsTitleButtonsAndElements) {
    GUIBase* g = OpenGarage();
    const struct {
        const char* name;
        std::function<void()> activate;
        int screen;
        const char* title;
        // The sheet rows of buttons 1, 2 and 3 on that screen.
        float rows[3];
        bool button1Shown, button2Shown;
        float button2X;
        std::vector<CCNode*> shown, hidden;
        bool upgradeLabels;
    } screens[] = {
        {"world",
         [g] { g->SelectWorldSceneActivate(); },
         GUIBase::kScreenWorld,
         "SELECT_WORLD",
         {324, 486, 405},
         true,
         true,
         500,
         Nodes({g->m_worldLabel, g->m_leftArrow, g->m_rightArrow, g->m_centreFrame, g->m_nameLabel,
                g->m_centreItem, g->m_costTitle}),
         Nodes(
             {g->m_awdItem, g->m_engineItem, g->m_suspensionItem, g->m_tiresItem, g->m_costValue}),
         false},
        {"upgrade",
         [g] { g->UpgradeSceneActivate(); },
         GUIBase::kScreenUpgrade,
         "UPGRADE",
         {162, 81, 243},
         true,
         false,
         500,
         Nodes({g->m_awdItem, g->m_engineItem, g->m_suspensionItem, g->m_tiresItem}),
         Nodes({g->m_worldLabel, g->m_leftArrow, g->m_rightArrow, g->m_centreFrame, g->m_nameLabel,
                g->m_centreItem, g->m_costTitle, g->m_costValue}),
         true},
        {"car",
         [g] { g->SelectCarSceneActivate(); },
         GUIBase::kScreenCar,
         "SELECT_CAR",
         {0, 486, 405},
         false,
         true,
         200,
         Nodes(
             {g->m_leftArrow, g->m_rightArrow, g->m_centreFrame, g->m_nameLabel, g->m_centreItem}),
         Nodes({g->m_worldLabel, g->m_awdItem, g->m_engineItem, g->m_suspensionItem, g->m_tiresItem,
                g->m_costTitle, g->m_costValue}),
         false},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        // The screens run world, upgrade, car, so each activation moves away from the screen shown
        // before it.
        s.activate();
        EXPECT_EQ(s.screen, g->m_screen);
        EXPECT_STREQ(s.title, g->m_title->getString());
        ExpectRow(g->m_button1, s.rows[0], "button 1");
        ExpectRow(g->m_button2, s.rows[1], "button 2");
        ExpectRow(g->m_button3, s.rows[2], "button 3");
        EXPECT_EQ(s.button1Shown, g->m_button1->isVisible());
        EXPECT_EQ(s.button2Shown, g->m_button2->isVisible());
        EXPECT_EQ(s.button2X, g->m_button2->getPositionX());
        EXPECT_TRUE(g->m_button1->isEnabled());
        EXPECT_TRUE(g->m_button3->isEnabled());
        for (CCNode* node : s.shown) EXPECT_TRUE(node->isVisible());
        for (CCNode* node : s.hidden) EXPECT_FALSE(node->isVisible());
        for (CCLabelBMFont* label : g->m_upgradeLabels) {
            EXPECT_EQ(s.upgradeLabels, label->isVisible());
        }
    }
    // A screen already shown is left as it is.
    g->m_title->setString("KEPT");
    g->SelectCarSceneActivate();
    EXPECT_STREQ("KEPT", g->m_title->getString());
}

}  // namespace

// Browsing the car screen from the jeep with the right arrow, for cars owned
// and not, affordable and not.
TEST_F(GarageTest, TheCarScreenShowsTheBrowsedCarItsPriceAndWhetherTheWayOnIsOpen) {
    const struct {
        const char* name;
        int rightTaps;
        int coins;
        bool ownAll;
        int car;
        const char* label;
        bool left, right;
        const char* picture;
        const char* price;  // null: no price shown
        ZTKGUICenterButton state;
        bool buyEnabled;
        int hubCar;
    } cases[] = {
        {"jeep", 0, 0, false, 1, "JEEP", false, true, "img/jeep_open.png", nullptr,
         ZTKGUICenterButtonBuyDisabled, false, 1},
        {"armored too dear", 1, 0, false, 2, "ARMORED", true, true, "img/armored_closed.png",
         "50000", ZTKGUICenterButtonGetCoins, false, 1},
        {"ghost rider too dear", 2, 0, false, 4, "GHOST_RIDER", true, false,
         "img/ghost_rider_closed.png", "75000", ZTKGUICenterButtonGetCoins, false, 1},
        {"armored affordable", 1, 60000, false, 2, "ARMORED", true, true, "img/armored_closed.png",
         "50000", ZTKGUICenterButtonBuy, true, 1},
        // State 1 after state 2 changes nothing visible: BUY stays enabled.
        {"ghost rider after an affordable one", 2, 60000, false, 4, "GHOST_RIDER", true, false,
         "img/ghost_rider_closed.png", "75000", ZTKGUICenterButtonGetCoins, true, 1},
        {"armored owned", 1, 0, true, 2, "ARMORED", true, true, "img/armored_open.png", nullptr,
         ZTKGUICenterButtonBuyDisabled, false, 2},
        {"ghost rider owned", 2, 0, true, 4, "GHOST_RIDER", true, false, "img/ghost_rider_open.png",
         nullptr, ZTKGUICenterButtonBuyDisabled, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ownership is never undone within the loop, so the cases that own every car come last.
        if (c.ownAll) {
            Own(ZTKCarArmored);
            Own(ZTKCarGhostRider);
        }
        SetCoins(c.coins);
        // Each case starts from the jeep with its own balance and opens a fresh garage.
        g_ZTKCore->SetNumberOfCar(ZTKCarJeep);
        GUIBase* g = OpenGarage();
        for (int i = 0; i < c.rightTaps; ++i) Tap(g->m_rightArrow);

        EXPECT_EQ(c.car, g->m_shownCar);
        EXPECT_STREQ(c.label, g->m_nameLabel->getString());
        EXPECT_EQ(c.left, g->m_leftArrow->isEnabled());
        EXPECT_EQ(c.right, g->m_rightArrow->isEnabled());
        EXPECT_TRUE(g->m_leftArrow->isVisible() && g->m_rightArrow->isVisible());
        for (CCSprite* picture : {g->m_centreNormal, g->m_centreSelected, g->m_centreDisabled}) {
            EXPECT_TRUE(Shows(picture, c.picture));
            EXPECT_TRUE(picture->getPosition().equals(ccp(232.5f, 129.5f)));
        }
        // A null price marks a car the player owns.
        const bool forSale = c.price != nullptr;
        EXPECT_EQ(forSale, g->m_costTitle->isVisible());
        EXPECT_EQ(forSale, g->m_costValue->isVisible());
        if (forSale) {
            EXPECT_STREQ("COST:", g->m_costTitle->getString());
            EXPECT_EQ(350, g->m_costTitle->getPositionX());
            EXPECT_STREQ(c.price, g->m_costValue->getString());
        }
        // Cars for sale take the frame's second row at 328; open cars take row 0.
        EXPECT_EQ(forSale ? 328 : 0, RowOf(g->m_centreFrame));
        // The centre access is 2 for a car for sale and 1 for an open one.
        EXPECT_EQ(forSale ? 2 : 1, g->m_centreAccess);
        EXPECT_EQ(c.state, g->m_centreButton);
        EXPECT_TRUE(g->m_button2->isVisible());
        ExpectRow(g->m_button2, 486, "button 2");
        EXPECT_EQ(c.buyEnabled, g->m_button2->isEnabled());
        // Next is enabled only when the shown car is open.
        EXPECT_EQ(!forSale, g->m_button3->isEnabled());
        // Browsing makes an owned car the hub's car and saves it at once; unowned cars leave the
        // jeep in place.
        EXPECT_EQ(c.hubCar, g_ZTKCore->GetNumberOfCar());
        EXPECT_EQ(c.hubCar, Saved(&ZTKSettings::GetCarNumber)) << "saved on the spot";
    }
}

TEST_F(GarageTest, TheArrowsSkipCarThreeAndStopAtTheEndsOfTheList) {
    Own(ZTKCarArmored);
    Own(ZTKCarGhostRider);
    GUIBase* g = OpenGarage();
    std::vector<int> shown;
    auto tap = [&](CCMenuItemSprite* arrow, int times) {
        for (int i = 0; i < times; ++i) {
            Tap(arrow);
            shown.push_back(g->m_shownCar);
        }
    };
    // Right taps show 2, 4, then 4 again at the end of the list; left taps show 2, 1, then 1
    // again.
    tap(g->m_rightArrow, 3);
    tap(g->m_leftArrow, 3);
    EXPECT_EQ((std::vector<int>{2, 4, 4, 2, 1, 1}), shown);
    EXPECT_EQ(ZTKCarJeep, g_ZTKCore->GetNumberOfCar());
}

// When the garage opens on a car the save file holds but the player does not
// own, BUY stays on its first, disabled picture.
TEST_F(GarageTest, OpeningOnATooDearCurrentCarLeavesTheMiddleButtonDisabled) {
    std::vector<int32_t> values = FreshSaveValues();
    // Save slot 3 holds the current car; here it is a car the player does not own.
    values[3] = ZTKCarGhostRider;
    RestartOnSave(values);
    GUIBase* g = OpenGarage();
    EXPECT_EQ(ZTKCarGhostRider, g->m_shownCar);
    // The state is GetCoins, yet BUY keeps its disabled picture from row 81 because no affordable
    // car enabled it first.
    EXPECT_EQ(ZTKGUICenterButtonGetCoins, g->m_centreButton);
    EXPECT_FALSE(g->m_button2->isEnabled());
    ExpectRow(g->m_button2, 81, "button 2");
    EXPECT_FALSE(g->m_button3->isEnabled());
}

TEST_F(GarageTest, TheWorldScreenShowsEveryWorldAndOpensOnlyTheFirst) {
    // Green's label reads level 3 with a best of 812; the other worlds keep the fresh level 1 and
    // best of 1.
    g_ZTKCore->SetNewLevelForWorld(ZTKWorldGreen, 3);
    g_ZTKCore->SetNewBestDistanceForWorld(ZTKWorldGreen, 812);
    GUIBase* g = OpenGarage();
    Tap(g->m_button3);
    ASSERT_EQ(GUIBase::kScreenWorld, g->m_screen);
    const struct {
        int world;
        const char* name;
        bool left, right;
        const char* picture;
        const char* level;
    } worlds[] = {
        {1, "GREEN", false, true, "img/green_world_mini_open.png",
         "LEVEL_3:_REACH_870M\nBEST:_812M"},
        {2, "ICE", true, true, "img/ice_world_mini_closed.png", "LEVEL_1:_REACH_345M\nBEST:_1M"},
        {3, "DESERT", true, true, "img/desert_world_mini_closed.png",
         "LEVEL_1:_REACH_345M\nBEST:_1M"},
        {4, "INDUSTRIAL", true, false, "img/industrial_world_mini_closed.png",
         "LEVEL_1:_REACH_345M\nBEST:_1M"},
    };
    for (const auto& w : worlds) {
        SCOPED_TRACE(w.name);
        // The first world is shown on arrival; each later world takes one right tap.
        if (w.world > 1) Tap(g->m_rightArrow);
        EXPECT_EQ(w.world, g->m_shownWorld);
        EXPECT_STREQ(w.name, g->m_nameLabel->getString());
        EXPECT_EQ(w.left, g->m_leftArrow->isEnabled());
        EXPECT_EQ(w.right, g->m_rightArrow->isEnabled());
        EXPECT_TRUE(Shows(g->m_centreNormal, w.picture));
        EXPECT_STREQ(w.level, g->m_worldLabel->getString());
        const bool open = w.world == 1;
        EXPECT_TRUE(g->m_costTitle->isVisible());
        EXPECT_FALSE(g->m_costValue->isVisible());
        EXPECT_EQ(450, g->m_costTitle->getPositionX());
        // Only the open first world has an empty cost title; the locked ones show COMING_SOON...
        EXPECT_STREQ(open ? "" : "COMING_SOON...", g->m_costTitle->getString());
        EXPECT_EQ(open ? 0 : 328, RowOf(g->m_centreFrame));
        EXPECT_EQ(ZTKGUICenterButtonBuyDisabled, g->m_centreButton);
        EXPECT_FALSE(g->m_button2->isEnabled());
        EXPECT_EQ(open, g->m_button3->isEnabled());
    }
    // A locked world's picture does nothing, not even a click.
    garage_test::SilenceSounds();
    // The industrial world is still shown and locked.
    Tap(g->m_centreItem);
    EXPECT_EQ(GUIBase::kScreenWorld, g->m_screen);
    EXPECT_TRUE(SoundedSinceSilence().empty());
    EXPECT_EQ(ZTKWorldGreen, g_ZTKCore->GetNumberOfWorld()) << "the run's world stays the hub's";
    // Three taps reach green; the fourth finds the left arrow disabled and stops there.
    for (int i = 0; i < 4; ++i) Tap(g->m_leftArrow);
    EXPECT_EQ(ZTKWorldGreen, g->m_shownWorld);
}

TEST_F(GarageTest, TheMiddleButtonHasFourStates) {
    GUIBase* g = OpenGarage();
    // From BUY disabled at 486 with buttons 1 and 3 at 200 and 800.
    const struct {
        ZTKGUICenterButton state;
        bool shown, enabled;
        float row, x1, x3;
    } states[] = {
        {ZTKGUICenterButtonHidden, false, false, 486, 300, 700},
        {ZTKGUICenterButtonBuy, true, true, 486, 200, 800},
        {ZTKGUICenterButtonHidden, false, true, 486, 300, 700},
        {ZTKGUICenterButtonGetCoins, false, true, 486, 300, 700},
        {ZTKGUICenterButtonBuyDisabled, true, false, 486, 200, 800},
    };
    // Starts from BUY disabled so the first step leaves from a known state.
    g->SwitchCenterButton(ZTKGUICenterButtonBuyDisabled);
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        // Hidden and GetCoins hide BUY and move buttons 1 and 3 to 300 and 700, keeping its
        // enabled flag. After Buy, Hidden leaves it enabled.
        g->SwitchCenterButton(s.state);
        EXPECT_EQ(s.state, g->m_centreButton);
        EXPECT_EQ(s.shown, g->m_button2->isVisible());
        EXPECT_EQ(s.enabled, g->m_button2->isEnabled());
        ExpectRow(g->m_button2, s.row, "button 2");
        EXPECT_EQ(s.x1, g->m_button1->getPositionX());
        EXPECT_EQ(s.x3, g->m_button3->getPositionX());
    }
}

TEST_F(GarageTest, TheSwitchesChangeTheirPictureAndTheStoredValueAtOnce) {
    GUIBase* g = OpenGarage();
    const struct {
        const char* name;
        CCSprite* toggle;
        // The stored value comes back through a reference argument.
        void (ZTKSettings::*stored)(bool&);
        CCRect on, off;
    } switches[] = {
        {"sound", g->m_soundToggle, &ZTKSettings::GetSoundStatus, CCRect(50, 0, 50, 40),
         CCRect(0, 0, 50, 40)},
        {"music", g->m_musicToggle, &ZTKSettings::GetMusicStatus, CCRect(0, 0, 62, 40),
         CCRect(62, 0, 62, 40)},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        auto* item = static_cast<CCMenuItem*>(s.toggle->getParent());
        // A fresh game starts with both on, so the first tap turns the switch off and the second
        // turns it back on.
        for (bool on : {false, true}) {
            garage_test::SilenceSounds();
            Tap(item);
            EXPECT_EQ(on, Saved(s.stored));
            EXPECT_TRUE(s.toggle->getTextureRect().equals(on ? s.on : s.off));
            EXPECT_TRUE(SoundedSinceSilence().empty()) << "the switches make no click";
        }
    }
    // A garage opened with music off shows the off cell from the start.
    g_ZTKCore->SetMusicStatus(false);
    GUIBase* again = OpenGarage();
    EXPECT_TRUE(again->m_musicToggle->getTextureRect().equals(CCRect(62, 0, 62, 40)));
}

TEST_F(GarageTest, TheButtonsLeadFromCarsToWorldsToUpgradesToARunAndBack) {
    GUIBase* g = OpenGarage();
    const struct {
        const char* name;
        std::function<CCMenuItem*()> item;
        int screen;
    } steps[] = {
        {"centre picture of the jeep", [g] { return g->m_centreItem; }, GUIBase::kScreenWorld},
        {"back", [g] { return g->m_button1; }, GUIBase::kScreenCar},
        {"next", [g] { return g->m_button3; }, GUIBase::kScreenWorld},
        {"centre picture of the green world", [g] { return g->m_centreItem; },
         GUIBase::kScreenUpgrade},
        {"back", [g] { return g->m_button1; }, GUIBase::kScreenWorld},
        {"next", [g] { return g->m_button3; }, GUIBase::kScreenUpgrade},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        garage_test::SilenceSounds();
        Tap(s.item());
        EXPECT_EQ(s.screen, g->m_screen);
        // Each step sounds menu.wav once.
        EXPECT_EQ(std::vector<std::string>{"menu.wav"}, SoundedSinceSilence());
    }
    // Next on the upgrade screen starts a run.
    Tap(g->m_button3);
    EXPECT_EQ(ZTKSceneWorld, g_ZTKCore->GetCurrentSceneType());
    // The world scene is shown only after a frame runs.
    EngineHarness::stepFrame();
    EXPECT_NE(nullptr, garage_test::ShownLayer<ZTKWorldScene>());
    EXPECT_EQ(g_ZTKCore->GetMainWorldScene(), garage_test::ShownLayer<ZTKWorldScene>());
    EXPECT_FALSE(g_ZTKCore->GetLandscapeVector().empty());
    EXPECT_NE(nullptr, g_ZTKCore->GetWorld());
}

TEST_F(GarageTest, TheBackKeyGoesOneScreenBack) {
    GUIBase* g = OpenGarage(ZTKSceneGarageUpgrades);
    g->keyBackClicked();
    EXPECT_EQ(GUIBase::kScreenWorld, g->m_screen);
    g->keyBackClicked();
    EXPECT_EQ(GUIBase::kScreenCar, g->m_screen);
    // The menu key leaves the screen unchanged.
    g->keyMenuClicked();
    EXPECT_EQ(GUIBase::kScreenCar, g->m_screen);
}

// A restart opens the upgrade screen; the car and world screens ran on the
// way, so the shown car was made the hub's again.
TEST_F(GarageTest, ARestartOpensTheUpgradeScreenOfTheCurrentCar) {
    Own(ZTKCarArmored);
    g_ZTKCore->SetNumberOfCar(ZTKCarArmored);
    g_ZTKCore->SetUpdEngineLevel(4);
    GUIBase* g = OpenGarage(ZTKSceneGarageUpgrades);
    EXPECT_EQ(GUIBase::kScreenUpgrade, g->m_screen);
    // Engine level 4 shows "4/10" and the next level's price, 12500; AWD is still at "1/10".
    EXPECT_STREQ("4/10", g->m_upgradeLabels[3]->getString());
    EXPECT_STREQ("12500", g->m_upgradeLabels[2]->getString());
    EXPECT_STREQ("1/10", g->m_upgradeLabels[1]->getString());
    // Opening straight onto upgrades still runs the car screen, which saves the shown car.
    EXPECT_EQ(ZTKCarArmored, Saved(&ZTKSettings::GetCarNumber));
}

TEST_F(GarageTest, EnteringTheGarageSilencesTheRunAndResumesAPausedGame) {
    g_ZTKCore->SetMusicStatus(true);
    g_ZTKCore->PlayBGMusic();
    g_ZTKCore->PlayMotorNoise(4000);
    g_ZTKCore->PlaySound(ZTKSoundFlip);
    ASSERT_FALSE(SoundLog::Playing().empty());
    g_ZTKCore->Pause();
    GUIBase* g = OpenGarage();
    ASSERT_NE(nullptr, g);
    EXPECT_FALSE(g_ZTKCore->IsPause());
    EXPECT_FALSE(CCDirector::sharedDirector()->isPaused());
    EXPECT_TRUE(SoundLog::Playing().empty());
    EXPECT_FALSE(CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    EXPECT_TRUE(g->isKeypadEnabled());
    // The layer itself takes no touches; its menus handle them.
    EXPECT_FALSE(g->isTouchEnabled());
}

// Each missing file is named once on stderr; the garage goes on with blanks
// and still leads to a run.
TEST_F(GarageTest, AMissingPictureOrFontLeavesABlankAndTheGarageStillWorks) {
    const std::vector<std::string> missing = {"img/guibg.png",
                                              "img/btns.png",
                                              "img/jeep_open.png",
                                              "img/arrows.png",
                                              "img/loader.png",
                                              "img/center_obj_frames.png",
                                              "img/sound_status.png",
                                              "img/music_btn.png",
                                              "img/4wd.png",
                                              "img/green_world_mini_open.png",
                                              "font/Cartoon_ad_yellow_42.fnt",
                                              "font/Cartoon_d_30.png"};
    ASSERT_TRUE(EngineHarness::useResourcesWithout(missing));
    // Missing files are reported on stderr, so it is captured until the run has started.
    testing::internal::CaptureStderr();
    GUIBase* g = OpenGarage();
    ASSERT_NE(nullptr, g);
    Tap(g->m_button3);
    // Two next taps reach the upgrade screen even with blank pictures.
    Tap(g->m_button3);
    EXPECT_EQ(GUIBase::kScreenUpgrade, g->m_screen);
    Tap(static_cast<CCMenuItem*>(g->m_soundToggle->getParent()));
    EXPECT_FALSE(g_ZTKCore->GetSoundStatus());
    Tap(g->m_button3);
    // Two frames bring the world scene up before the captured output is read.
    EngineHarness::stepFrames(2);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(nullptr, garage_test::ShownLayer<ZTKWorldScene>());
    for (const std::string& file : missing) {
        // Each file is looked up by the part after its first slash, e.g. "guibg.png" for
        // "img/guibg.png".
        EXPECT_NE(std::string::npos, errors.find(file.substr(file.find('/') + 1))) << file;
    }
}

TEST_F(GarageTest, ScreenshotsOfTheThreeScreens) {
    GUIBase* g = OpenGarage();
    // 125 frames lets the loading picture go before the first image is saved.
    EngineHarness::stepFrames(125);
    Tap(g->m_rightArrow);
    EngineHarness::stepFrame();
    ASSERT_TRUE(EngineHarness::savePNG("garage_cars.png"));
    Tap(g->m_leftArrow);
    Tap(g->m_button3);
    EngineHarness::stepFrame();
    ASSERT_TRUE(EngineHarness::savePNG("garage_worlds.png"));
    Tap(g->m_rightArrow);
    EngineHarness::stepFrame();
    ASSERT_TRUE(EngineHarness::savePNG("garage_worlds_coming_soon.png"));
    Tap(g->m_leftArrow);
    Tap(g->m_button3);
    EngineHarness::stepFrame();
    ASSERT_TRUE(EngineHarness::savePNG("garage_upgrades.png"));
}
