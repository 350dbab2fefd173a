// Coin sprites with their pick-up, and the legend labels.
#include <cstdlib>

#include "CCSpriteBatchNode.h"
#include "FixtureTags.h"
#include "RaceSceneTest.h"

using namespace cocos2d;
using namespace race_test;

namespace {

// Fixture for the coin slots: it finds coin bodies in the Box2D world by fixture tag and checks
// them against the sprites the scene keeps per slot in m_coinSprites.
class CoinsTest : public RaceSceneTest {
  protected:
    // The hub's coin bodies were made in slot order; the world lists the
    // newest first.
    b2Body* Coin(int slot) {
        std::vector<b2Body*> coins;
        for (b2Body* body = world()->GetBodyList(); body; body = body->GetNext()) {
            // Inserting each match at the front turns the world's newest-first order into
            // oldest-first. With bodies listed C, B, A, the vector ends A, B, C, so coins[slot] is
            // that slot's body.
            if (FixtureTag::IsCoin(GetFixtureTag(body->GetFixtureList())))
                coins.insert(coins.begin(), body);
        }
        // A slot past the number of coin bodies gives null rather than reading out of range.
        return slot < static_cast<int>(coins.size()) ? coins[slot] : nullptr;
    }
    // The texture rectangle the scene should use for a coin value. Any value other than 50, 75,
    // 100 or 250 falls to the 25 picture.
    static CCRect Picture(int value) {
        switch (value) {
            case 50:
                return g_ZTKCore->GetMonets50Rect();
            case 75:
                return g_ZTKCore->GetMonets75Rect();
            case 100:
                return g_ZTKCore->GetMonets100Rect();
            case 250:
                return g_ZTKCore->GetMonets250Rect();
            default:
                return g_ZTKCore->GetMonets25Rect();
        }
    }
    // Gives a coin's body a new value, as a new row does.
    void SetValue(b2Body* coin, int slot, int value) {
        // The tag packs the slot from bit 16 up, with the coin mark and the value below it. Slot 1
        // with value 250 gives (1 << 16) | kCoinMark | 250.
        SetFixtureTag(coin->GetFixtureList(), (slot << 16) | FixtureTag::kCoinMark | value);
    }
    // Counts the slots the core reports active. Tests compare this with the coin sheet's child
    // count, so a sprite left behind after its coin goes shows up as a mismatch.
    int LiveCoins() {
        int live = 0;
        for (int i = 0; i < kCoinSlots; ++i) live += g_ZTKCore->GetMonetIsActive(i);
        return live;
    }
};

// Runs over two frames, so both the sprites made in the first frame and their update in the next
// must match the core.
TEST_F(CoinsTest, EveryActiveCoinHasASpriteOfItsValueOnItsBody) {
    Start();
    ASSERT_GT(LiveCoins(), 0) << "the first row is laid in the first frame";
    for (int frame = 0; frame < 2; ++frame) {
        // Sprite x is the coin's world x in pixels minus the camera. A coin at 12 m with the
        // camera at 300 px sits at 12 * kPixelsPerMetre - 300.
        const float camera = m_scene->CameraX();
        for (int i = 0; i < kCoinSlots; ++i) {
            CCSprite* sprite = m_scene->m_coinSprites[i];
            // An inactive slot must hold no sprite at all, not merely a hidden one.
            if (!g_ZTKCore->GetMonetIsActive(i)) {
                EXPECT_EQ(nullptr, sprite) << i;
                continue;
            }
            ASSERT_NE(nullptr, sprite) << i;
            EXPECT_TRUE(sprite->isVisible());
            EXPECT_EQ(m_scene->m_coinSheet, sprite->getParent());
            EXPECT_TRUE(sprite->getTextureRect().equals(Picture(g_ZTKCore->GetMonetNominal(i))));
            EXPECT_FLOAT_EQ(g_ZTKCore->GetMonetX(i) * kPixelsPerMetre - camera,
                            sprite->getPositionX());
            EXPECT_FLOAT_EQ(g_ZTKCore->GetMonetY(i) * kPixelsPerMetre, sprite->getPositionY());
        }
        EXPECT_EQ(static_cast<unsigned>(LiveCoins()), m_scene->m_coinSheet->getChildrenCount());
        EngineHarness::stepFrame();
    }
}

// Coin 0 is first switched off for a frame so its sprite is gone. It is then switched back on 2 m
// ahead of and 1 m above the chassis centre, with value 100.
TEST_F(CoinsTest, ACoinActivatedOnTheCarIsPickedUpFromItsSecondFrame) {
    StartAtRest();
    b2Body* coin = Coin(0);
    ASSERT_NE(nullptr, coin);
    SetBodyActive(coin, false);
    EngineHarness::stepFrame();
    ASSERT_EQ(nullptr, m_scene->m_coinSprites[0]);

    SetBodyActive(coin, true);
    SetValue(coin, 0, 100);
    coin->SetTransform(car()->GetBodyPos() + b2Vec2(2, 1), 0);
    const int balance = g_ZTKCore->GetMoneyCount();
    SoundLog sounds;
    // First frame after reactivation: the sprite is made, but the contact is not acted on yet, so
    // the balance and the sound log stay as they were.
    EngineHarness::stepFrame();
    ASSERT_NE(nullptr, m_scene->m_coinSprites[0]) << "made in its first frame";
    EXPECT_TRUE(g_ZTKCore->GetMonetIsActive(0)) << "and not tested there";
    EXPECT_EQ(balance, g_ZTKCore->GetMoneyCount());
    EXPECT_TRUE(sounds.Since().empty());

    // Second frame: the pick-up clears the sprite and the slot, adds exactly 100, refreshes the
    // money label and plays monet.wav once.
    EngineHarness::stepFrame();
    EXPECT_EQ(nullptr, m_scene->m_coinSprites[0]);
    EXPECT_FALSE(g_ZTKCore->GetMonetIsActive(0));
    EXPECT_EQ(balance + 100, g_ZTKCore->GetMoneyCount());
    EXPECT_STREQ(g_ZTKCore->GetMoneyCountAsString(), m_scene->m_moneyLabel->getString());
    EXPECT_EQ(std::vector<std::string>{"monet.wav"}, sounds.Since());
    EXPECT_EQ(static_cast<unsigned>(LiveCoins()), m_scene->m_coinSheet->getChildrenCount());
}

// Switching the body off alone is how the hub taking a coin away looks to the scene. Only the
// sprite may change; the balance text and the sounds must not.
TEST_F(CoinsTest, ACoinTheHubTakesAwayLosesItsSpriteSilently) {
    Start();
    ASSERT_NE(nullptr, m_scene->m_coinSprites[0]);
    const std::string balance = m_scene->m_moneyLabel->getString();
    const unsigned int sprites = m_scene->m_coinSheet->getChildrenCount();
    SetBodyActive(Coin(0), false);
    const SoundLog sounds;
    EngineHarness::stepFrame();
    EXPECT_EQ(nullptr, m_scene->m_coinSprites[0]);
    EXPECT_EQ(sprites - 1, m_scene->m_coinSheet->getChildrenCount()) << "gone from the sheet";
    EXPECT_TRUE(sounds.Since().empty());
    EXPECT_EQ(balance, m_scene->m_moneyLabel->getString());
}

TEST_F(CoinsTest, ACoinLaidAnewWithinOneFrameShowsItsNewHeightAndValue) {
    Start();
    ASSERT_NE(nullptr, m_scene->m_coinSprites[1]);
    b2Body* coin = Coin(1);
    // The new value always differs from the current one (250, or 50 if it already is 250), so the
    // texture check can tell the new picture from the old.
    const int value = g_ZTKCore->GetMonetNominal(1) == 250 ? 50 : 250;
    // Moved 40 m along and 3 m up in the same frame as the value change, with no inactive frame
    // between, so the existing slot must follow both.
    coin->SetTransform(coin->GetPosition() + b2Vec2(40, 3), 0);
    SetValue(coin, 1, value);
    EngineHarness::stepFrame();
    CCSprite* sprite = m_scene->m_coinSprites[1];
    ASSERT_NE(nullptr, sprite);
    EXPECT_FLOAT_EQ(coin->GetPosition().y * kPixelsPerMetre, sprite->getPositionY());
    EXPECT_TRUE(sprite->getTextureRect().equals(Picture(value)));
}

// Holds the sheet-equals-live-coins rule on every frame of 1200 frames of driving, across pick-ups
// and new rows.
TEST_F(CoinsTest, TheSheetHoldsOnlyLiveCoinsAlongARun) {
    srand(1);  // rows the car is known to drive through
    Start();
    EngineHarness::touchBegin(0, kGasPoint);
    for (int frame = 0; frame < 1200; ++frame) {
        EngineHarness::stepFrame();
        ASSERT_EQ(static_cast<unsigned>(LiveCoins()), m_scene->m_coinSheet->getChildrenCount())
            << frame;
    }
    EXPECT_GT(g_ZTKCore->GetNewCoinsCount(), 0) << "coins were picked up on the way";
}

class LegendsTest : public RaceSceneTest {};

// Each case calls LegendMonitor directly with a zero timer and a one-text queue, so the label
// takes the text at once and the queue empties. The last five texts must play no sound.
TEST_F(LegendsTest, ALegendPlaysTheSoundOfItsTextAsItIsShown) {
    Start();
    struct Case {
        const char* text;
        const char* sound;
    };
    const Case cases[] = {
        {"FLIP\n+400_COINS", "flip.wav"},
        {"FLIP\n+1200_COINS", "flip.wav"},
        {"BACK_FLIP\n+800_COINS", "back_flip.mp3"},
        {"AIR_TIME\n+75_COINS", "air_times.wav"},
        {"BIG_AIR_TIME\n+150_COINS", "air_times.wav"},
        {"HUGE_AIR_TIME\n+300_COINS", nullptr},
        {"NECK_FLIP\n+1250_COINS", nullptr},
        {"FLIPS", nullptr},
        {"NEW_RECORD", nullptr},
        {"LEVEL_1_COMPLETE", nullptr},
    };
    for (const Case& c : cases) {
        int timer = 0;
        std::vector<std::string> queue = {c.text};
        const SoundLog sounds;
        m_scene->LegendMonitor(m_scene->m_leftLegend, timer, queue);
        EXPECT_STREQ(c.text, m_scene->m_leftLegend->getString());
        EXPECT_TRUE(queue.empty());
        EXPECT_EQ(c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{},
                  sounds.Since())
            << c.text;
    }
}

TEST_F(LegendsTest, TwoTextsQueuedTogetherShow180FramesApart) {
    Start();
    Frames(100);
    const std::vector<std::string> texts = {"FLIP\n+400_COINS", "BACK_FLIP\n+800_COINS"};
    // Both texts are queued at once. The second may only appear after the first has had its 180
    // frames.
    m_scene->m_leftQueue = texts;
    CCLabelBMFont* label = m_scene->m_leftLegend;
    for (size_t n = 0; n < texts.size(); ++n) {
        SCOPED_TRACE(texts[n]);
        EngineHarness::stepFrame();
        EXPECT_STREQ(texts[n].c_str(), label->getString());
        EXPECT_TRUE(label->isVisible());
        // It fades a step a frame as it grows, from 255 for the label's first.
        const int first = n == 0 ? 255 : 254;
        // After its first frame the first label reads 254. After 178 more frames it reads 255 -
        // 179 = 76, with scale 0.5 + 179 * 0.0005 = 0.5895.
        EXPECT_EQ(first - 1, label->getOpacity());
        Frames(178);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(first - 179, label->getOpacity());
        EXPECT_NEAR(0.5 + 179 * 0.0005, label->getScale(), 1e-4);
        EngineHarness::stepFrame();
        EXPECT_FALSE(label->isVisible()) << "hidden on its 180th frame";
        // Hiding resets opacity to 254 and scale to 0.5, which is why the second text starts one
        // step lower than the first.
        EXPECT_EQ(254, label->getOpacity());
        EXPECT_FLOAT_EQ(0.5f, label->getScale());
    }
}

// The opening text holds at opacity 255 and scale 0.5 through frame 90. It fades from frame 91:
// 254, then 178 frames later 76, and it is hidden on the frame after that.
TEST_F(LegendsTest, TheOpeningLegendStaysStillUntilFrame91) {
    Start();
    CCLabelBMFont* label = m_scene->m_centreLegend;
    EXPECT_STREQ("LEVEL_1:_REACH_345M", label->getString()) << "shown in the first frame";
    EXPECT_TRUE(label->isVisible());
    // The frame number FramesUntil returns is not checked here; the assertions that follow catch a
    // run that never reaches frame 90.
    FramesUntil([&] { return m_scene->m_frameCount == 90; }, 100);
    EXPECT_EQ(255, label->getOpacity());
    EXPECT_FLOAT_EQ(0.5f, label->getScale());
    EngineHarness::stepFrame();
    EXPECT_EQ(254, label->getOpacity());
    Frames(178);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(76, label->getOpacity());
    EngineHarness::stepFrame();
    EXPECT_FALSE(label->isVisible());
}

}  // namespace
