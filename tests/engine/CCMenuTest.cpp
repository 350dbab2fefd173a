/*
 * Tests menus of sprite buttons driven by simulated touches. The fixture shows a touch-enabled
 * TouchCounter layer with a menu at the origin holding one 100 by 50 button centred at (500, 300),
 * spanning x 450 to 550 and y 275 to 325. Its callback is the layer's OnPress, so `presses` counts
 * activations, while `began` and `ended` count touches that reached the layer. drawnButton steps a
 * frame before reading the centre pixel, so a state change is seen only once it is drawn. Separate
 * tests cover the picture and tint rules of CCMenuItemSprite and CCMenuItemLabel.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::ColorNear;
using ztk_test::EngineHarness;
using namespace ztk_test::colors;

namespace {

const ccColor4B kGrey = {128, 128, 128, 255};

// A layer beneath the menu that counts the touches it is given.
class TouchCounter : public CCLayer {
  public:
    // Adds the size of each set, so one set carrying two touches counts twice.
    void ccTouchesBegan(CCSet* touches, CCEvent*) override { began += touches->count(); }
    void ccTouchesEnded(CCSet* touches, CCEvent*) override { ended += touches->count(); }
    void OnPress(CCObject* sender) {
        ++presses;
        lastSender = sender;
        // The counters are updated before the extra action, so they still record the press when
        // that action removes the menu.
        if (onPress) onPress();
    }
    unsigned int began = 0, ended = 0;
    int presses = 0;
    CCObject* lastSender = nullptr;
    std::function<void()> onPress;
};

// A button of 100 by 50 at (500, 300): red, green while held, grey when disabled.
class CCMenuTest : public ztk_test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The layer is created with new and handed to the autorelease pool, so the test holds no
        // reference of its own after SetUp.
        m_layer = new TouchCounter();
        m_layer->autorelease();
        m_layer->setTouchEnabled(true);
        EngineHarness::showLayer(m_layer);
        m_item = CCMenuItemSprite::create(picture(kRed), picture(kGreen), picture(kGrey), m_layer,
                                          menu_selector(TouchCounter::OnPress));
        // NULL ends CCMenu::create's variadic item list.
        m_menu = CCMenu::create(m_item, NULL);
        // With the menu at the origin, the item's position reads in the layer's coordinates, which
        // the centre-pixel reads rely on.
        m_menu->setPosition(CCPointZero);
        m_item->setPosition(ccp(500, 300));
        m_layer->addChild(m_menu, 1);
    }

    // Each call makes a new sprite from a fresh solid texture, so no two items share a picture.
    static CCSprite* picture(ccColor4B color) {
        return CCSprite::createWithTexture(EngineHarness::solidTexture(100, 50, color));
    }

    ccColor4B drawnButton() {
        EngineHarness::stepFrame();
        return EngineHarness::pixelAt(ccp(500, 300));
    }

    TouchCounter* m_layer = nullptr;
    CCMenuItemSprite* m_item = nullptr;
    CCMenu* m_menu = nullptr;
};

}  // namespace

TEST_F(CCMenuTest, PressedHeldDraggedOffAndReleasedDoesNotActivate) {
    EXPECT_TRUE(ColorNear(drawnButton(), kRed));
    EngineHarness::touchBegin(1, ccp(520, 310));
    EXPECT_TRUE(ColorNear(drawnButton(), kGreen));
    EngineHarness::touchMove(1, ccp(540, 320));  // still on it
    EXPECT_TRUE(ColorNear(drawnButton(), kGreen));
    EngineHarness::touchMove(1, ccp(700, 320));  // off
    EXPECT_TRUE(ColorNear(drawnButton(), kRed));
    EngineHarness::touchMove(1, ccp(510, 300));  // back on
    // Moving back onto the button selects it again while the same touch is still held.
    EXPECT_TRUE(m_item->isSelected());
    EngineHarness::touchMove(1, ccp(700, 320));
    EngineHarness::touchEnd(1, ccp(700, 320));
    EXPECT_EQ(m_layer->presses, 0);
    EXPECT_FALSE(m_item->isSelected());
    EXPECT_EQ(m_layer->began + m_layer->ended, 0u);  // the claimed touch never leaked

    // The point (451, 276) lies one unit inside the lower-left corner at (450, 275).
    EngineHarness::tap(ccp(451, 276));  // edges belong to the button
    EXPECT_EQ(m_layer->presses, 1);
    EXPECT_EQ(m_layer->lastSender, m_item);
    EXPECT_TRUE(ColorNear(drawnButton(), kRed));
}

TEST_F(CCMenuTest, ATouchOnTheMenuIsSwallowedWhileOneElsewhereReachesTheLayer) {
    EngineHarness::tap(ccp(500, 300));
    EXPECT_EQ(m_layer->presses, 1);
    // The menu claimed this touch, so neither its began nor its ended phase reached the layer.
    EXPECT_EQ(m_layer->began, 0u);
    EXPECT_EQ(m_layer->ended, 0u);
    EngineHarness::tap(ccp(100, 100));
    EXPECT_EQ(m_layer->presses, 1);
    EXPECT_EQ(m_layer->began, 1u);
    EXPECT_EQ(m_layer->ended, 1u);
}

TEST_F(CCMenuTest, UnusableButtonsLetTheTouchThrough) {
    struct Case {
        const char* what;
        std::function<void(bool)> make;
    };
    const Case cases[] = {
        {"disabled item", [&](bool off) { m_item->setEnabled(!off); }},
        {"hidden item", [&](bool off) { m_item->setVisible(!off); }},
        {"disabled menu", [&](bool off) { m_menu->setEnabled(!off); }},
        {"hidden menu", [&](bool off) { m_menu->setVisible(!off); }},
        {"hidden parent", [&](bool off) { m_layer->setVisible(!off); }},
    };
    // Each case disables one thing, checks that the tap went to the layer, then restores it. The
    // final tap shows that every restore left the button usable.
    for (const Case& c : cases) {
        c.make(true);
        unsigned int before = m_layer->began;
        EngineHarness::tap(ccp(500, 300));
        EXPECT_EQ(m_layer->presses, 0) << c.what;
        // `began` accumulates across cases, so each case expects exactly one more than before.
        EXPECT_EQ(m_layer->began, before + 1) << c.what;
        c.make(false);
    }
    EngineHarness::tap(ccp(500, 300));
    EXPECT_EQ(m_layer->presses, 1);
}

TEST_F(CCMenuTest, DisabledItemShowsItsDisabledPictureWithItsTint) {
    m_item->setEnabled(false);
    EXPECT_TRUE(ColorNear(drawnButton(), kGrey));
    CCSprite* tinted = picture(kRed);
    tinted->setColor(ccc3(150, 150, 150));
    m_item->setDisabledImage(tinted);
    // A tint of 150 on red 255 draws 255 × 150 / 255 = 150, proving that the disabled picture
    // keeps its own colour.
    EXPECT_TRUE(ColorNear(drawnButton(), {150, 0, 0, 255}));
    m_item->setEnabled(true);
    EXPECT_TRUE(ColorNear(drawnButton(), kRed));
}

TEST_F(CCMenuTest, APictureDrawnAboveTheButtonDoesNotBlockIt) {
    // The cover fills the whole 1000 by 600 layer at z 1000, above the menu at z 1. It hides the
    // button on screen but does not take part in the hit test.
    CCSprite* cover = CCSprite::createWithTexture(EngineHarness::solidTexture(1000, 600, kGrey));
    cover->setPosition(ccp(500, 300));
    m_layer->addChild(cover, 1000);
    EXPECT_TRUE(ColorNear(drawnButton(), kGrey));
    EngineHarness::tap(ccp(500, 300));
    EXPECT_EQ(m_layer->presses, 1);
}

TEST_F(CCMenuTest, ButtonsWorkWhileTheDirectorIsPaused) {
    CCDirector::sharedDirector()->pause();
    EngineHarness::touchBegin(1, ccp(500, 300));
    // Two frames pass while the director is paused, and the button stays selected.
    EngineHarness::stepFrames(2);
    EXPECT_TRUE(m_item->isSelected());
    EngineHarness::touchEnd(1, ccp(500, 300));
    EXPECT_EQ(m_layer->presses, 1);
    EngineHarness::tap(ccp(100, 100));  // and so do the layers beneath
    EXPECT_EQ(m_layer->began, 1u);
    // The director is shared, so it is resumed for whatever runs next.
    CCDirector::sharedDirector()->resume();
}

TEST_F(CCMenuTest, HitTestFollowsTheItemsRotationAndScale) {
    // The turned button spans x 475 to 525 and y 250 to 350, so (500, 345) hits it and (540, 300)
    // misses.
    m_item->setRotation(90);  // now 50 wide and 100 high
    EngineHarness::tap(ccp(500, 345));
    EngineHarness::tap(ccp(540, 300));
    EXPECT_EQ(m_layer->presses, 1);
    m_item->setRotation(0);
    m_item->setScale(2);  // 200 by 100
    // At scale 2 the button spans x 400 to 600 and y 250 to 350, so (590, 340) hits.
    EngineHarness::tap(ccp(590, 340));
    EXPECT_EQ(m_layer->presses, 2);
}

TEST_F(CCMenuTest, CallbackMayRemoveItsOwnMenu) {
    m_layer->onPress = [this] { m_menu->removeFromParentAndCleanup(true); };
    EngineHarness::tap(ccp(500, 300));
    EXPECT_EQ(m_layer->presses, 1);
    EngineHarness::stepFrame();
    // After the removal and one frame, the tap misses every menu and reaches the layer as its
    // first counted touch.
    EngineHarness::tap(ccp(500, 300));
    EXPECT_EQ(m_layer->presses, 1);
    EXPECT_EQ(m_layer->began, 1u);
}

TEST_F(CCMenuTest, MenusOfAReplacedSceneTakeNoMoreTouches) {
    m_layer->retain();  // to read its count after the scene let it go
    CCLayer* next = new CCLayer();
    next->autorelease();
    EngineHarness::showLayer(next);
    EngineHarness::tap(ccp(500, 300));
    EXPECT_EQ(m_layer->presses, 0);
    // Balances the retain above.
    m_layer->release();
}

TEST(CCMenuItemSprite, PicturesEqualToTheNormalOneAreIgnoredAndTouchSizeStays) {
    ASSERT_TRUE(EngineHarness::start());
    CCSprite* only = CCSprite::createWithTexture(EngineHarness::solidTexture(60, 30, kRed));
    // The selected and disabled pictures equal the normal one, so they are dropped and the item
    // keeps one child. Selecting or disabling the item then leaves the normal picture showing.
    CCMenuItemSprite* item = CCMenuItemSprite::create(only, only, only, nullptr, nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_EQ(item->getChildrenCount(), 1u);
    item->selected();
    EXPECT_TRUE(only->isVisible());
    item->setEnabled(false);
    EXPECT_TRUE(only->isVisible());
    EXPECT_EQ(item->getContentSize(), CCSize(60, 30));
    // The normal picture is anchored at its lower-left corner inside the item.
    EXPECT_EQ(only->getAnchorPoint(), CCPointZero);

    only->initWithTexture(EngineHarness::solidTexture(200, 100, kRed));
    // The item's size was taken from the picture at creation; it does not follow the picture's
    // texture when that grows to 200 by 100.
    EXPECT_EQ(item->getContentSize(), CCSize(60, 30));
    // Without a normal picture, no item is made.
    EXPECT_EQ(CCMenuItemSprite::create(nullptr, only, nullptr, nullptr), nullptr);
}

TEST(CCMenuItemLabel, GrowsWhileSelectedAndTurnsGreyWhenDisabled) {
    ASSERT_TRUE(EngineHarness::start());
    CCSprite* text = CCSprite::createWithTexture(EngineHarness::solidTexture(80, 20, kRed));
    text->setColor(ccc3(10, 200, 30));
    // Any node may serve as the label; here a tinted sprite does.
    CCMenuItemLabel* item = CCMenuItemLabel::create(text, nullptr, nullptr);
    EXPECT_EQ(item->getContentSize(), CCSize(80, 20));
    item->selected();
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    item->unselected();
    EXPECT_FLOAT_EQ(item->getScale(), 1);
    item->setEnabled(false);
    // The disabled colour replaces the label's own colour, and enabling the item brings back the
    // colour it had before.
    EXPECT_TRUE(ccc3BEqual(text->getColor(), ccc3(126, 126, 126)));
    item->setEnabled(true);
    EXPECT_TRUE(ccc3BEqual(text->getColor(), ccc3(10, 200, 30)));
}

TEST(CCMenuItemSprite, OnePictureMayServeAsSelectedAndDisabled) {
    ASSERT_TRUE(EngineHarness::start());
    CCSprite* normal = CCSprite::createWithTexture(EngineHarness::solidTexture(60, 30, kRed));
    CCSprite* pressed = CCSprite::createWithTexture(EngineHarness::solidTexture(60, 30, kGreen));
    CCMenuItemSprite* item = CCMenuItemSprite::create(normal, pressed, pressed, nullptr, nullptr);
    // A picture passed as both selected and disabled is added as a child once, so there are two
    // children, not three.
    EXPECT_EQ(item->getChildrenCount(), 2u);
    item->setEnabled(false);
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // Clearing the disabled image leaves the picture parented, because it is still the selected
    // one; it is hidden once the item no longer shows a disabled state.
    item->setDisabledImage(nullptr);  // still the selected picture
    EXPECT_EQ(pressed->getParent(), item);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
}
