/*
 * Tests sprite-frame animation on a layer from the engine harness. SetUp cuts a 12-frame sheet.
 * Each test runs an animation, steps whole frames through EngineHarness, and finds the shown frame
 * by comparing the sprite with each of the 12.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

// The finish flag: 12 frames of 76 by 127 pixels cut row by row from a sheet.
class CCAnimateTest : public ztk_test::LayerTest {
  protected:
    void SetUp() override {
        LayerTest::SetUp();
        m_sheet = EngineHarness::solidTexture(6 * 76, 2 * 127, {255, 255, 255, 255});
        m_frames = new CCArray();  // kept across the frames' pool drains
        // Frame k lies at column k % 6 and row k / 6, so frame 8 starts at x 152, y 127.
        for (int k = 0; k < 12; ++k) {
            m_frames->addObject(CCSpriteFrame::createWithTexture(
                m_sheet, CCRect(76 * (k % 6), 127 * (k / 6), 76, 127)));
        }
    }

    void TearDown() override { m_frames->release(); }

    CCSpriteFrame* frame(int k) { return static_cast<CCSpriteFrame*>(m_frames->objectAtIndex(k)); }

    // Gives the index of the frame the sprite shows, or -1 when none of the 12 matches.
    int shownFrame(CCSprite* sprite) {
        for (int k = 0; k < 12; ++k) {
            if (sprite->isFrameDisplayed(frame(k))) return k;
        }
        return -1;
    }

    CCTexture2D* m_sheet = nullptr;
    CCArray* m_frames = nullptr;
};

}  // namespace

TEST_F(CCAnimateTest, RepeatedAnimationShowsFrameKFromKDelaysOnAndStartsAgain) {
    CCSprite* flag = CCSprite::createWithSpriteFrame(frame(0));
    // Started before the sprite joins the running scene, as the race scene does.
    CCAnimation* animation = CCAnimation::createWithSpriteFrames(m_frames, 0.05f);
    flag->runAction(
        CCRepeatForever::create(CCSequence::create(CCAnimate::create(animation), NULL)));
    m_layer->addChild(flag);
    EXPECT_EQ(flag->getContentSize(), CCSize(76, 127));

    // Three frames of 1/60 s per picture; the cycle is 0.6 s (36 frames).
    struct Case {
        int frames;
        int shown;
    };
    const Case cases[] = {{0, 0},   {2, 0},  {3, 1},  {5, 1},  {6, 2},  {18, 6},
                          {35, 11}, {36, 0}, {37, 0}, {39, 1}, {72, 0}, {110, 0}};
    int stepped = 0;
    for (const Case& c : cases) {
        // Steps only the difference from the previous case, so the table's counts are totals. The
        // frame shown is (n % 36) / 3, so 39 gives 1 and 110 gives 2 / 3 = 0.
        EngineHarness::stepFrames(c.frames - stepped);
        stepped = c.frames;
        EXPECT_EQ(shownFrame(flag), c.shown) << "after " << c.frames << " frames";
    }
}

TEST_F(CCAnimateTest, SingleRunEndsOnTheLastFrame) {
    CCSprite* sand = CCSprite::createWithSpriteFrame(frame(0));
    m_layer->addChild(sand);
    CCArray* lastFour = CCArray::create();
    for (int k = 8; k < 12; ++k) lastFour->addObject(frame(k));
    sand->runAction(CCAnimate::create(CCAnimation::createWithSpriteFrames(lastFour, 0.05f)));
    // Four pictures of 0.05 s last 12 frames. After 31 frames the action has finished, left the
    // last picture on, and removed itself.
    EngineHarness::stepFrame();
    EXPECT_EQ(shownFrame(sand), 8);
    EngineHarness::stepFrames(30);
    EXPECT_EQ(shownFrame(sand), 11);
    EXPECT_EQ(sand->numberOfRunningActions(), 0u);
}
