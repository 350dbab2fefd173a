/*
 * Checks how CCSequence, CCRepeat and the interval actions inside them advance over time. The
 * fixture shows a layer holding a 40x80 white sprite at (100, 50), and press() runs a chain of
 * timed steps on it. The harness steps frames of 1/60 s. Other tests cover stopping by cleanup,
 * one-item and empty lists, and a CCRepeat stepped by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

class CCSequenceTest : public ztk_test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        CCLayer* layer = new CCLayer();
        layer->autorelease();
        m_pedal =
            CCSprite::createWithTexture(EngineHarness::solidTexture(40, 80, {255, 255, 255, 255}));
        m_pedal->setPosition(kRest);
        layer->addChild(m_pedal);
        EngineHarness::showLayer(layer);
    }

    // The pedal press: four relative scale steps, each followed by an
    // absolute move further down, all 0.02 s long, run once.
    void press() {
        const float x = kRest.x, y = kRest.y;
        CCSequence* steps = CCSequence::create(
            CCScaleBy::create(0.02f, 1.02f, 0.98f), CCMoveTo::create(0.02f, ccp(x, 0.98f * y)),
            CCScaleBy::create(0.02f, 1.02f, 0.98f), CCMoveTo::create(0.02f, ccp(x, 0.96f * y)),
            CCScaleBy::create(0.02f, 1.02f, 0.98f), CCMoveTo::create(0.02f, ccp(x, 0.94f * y)),
            CCScaleBy::create(0.02f, 1.02f, 0.98f), CCMoveTo::create(0.02f, ccp(x, 0.92f * y)),
            NULL);
        // Eight steps of 0.02 s make 0.16 s in all. A CCRepeat with count 1 runs the chain once.
        m_pedal->runAction(CCRepeat::create(steps, 1));
    }

    const CCPoint kRest = ccp(100, 50);
    CCSprite* m_pedal = nullptr;
};

}  // namespace

TEST_F(CCSequenceTest, PressEndsAfterSixteenHundredthsOfASecondOnItsEndValues) {
    press();
    EngineHarness::stepFrames(9);  // 0.15 s: the last move is still under way
    EXPECT_GT(m_pedal->getPositionY(), 0.92f * kRest.y);
    EXPECT_EQ(m_pedal->numberOfRunningActions(), 1u);

    EngineHarness::stepFrame();  // 0.1667 s
    // CCScaleBy multiplies the current scale, so four steps give 1.02^4 and 0.98^4. CCMoveTo ends
    // on its absolute target, 0.92 * 50 = 46.
    EXPECT_FLOAT_EQ(m_pedal->getScaleX(), static_cast<float>(std::pow(1.02, 4)));
    EXPECT_FLOAT_EQ(m_pedal->getScaleY(), static_cast<float>(std::pow(0.98, 4)));
    EXPECT_FLOAT_EQ(m_pedal->getPositionY(), 0.92f * kRest.y);
    EXPECT_EQ(m_pedal->getPositionX(), kRest.x);
    // Once its 0.16 s are used up, the action no longer counts as running on the sprite.
    EXPECT_EQ(m_pedal->numberOfRunningActions(), 0u);

    EngineHarness::stepFrames(5);  // the end state stays
    EXPECT_FLOAT_EQ(m_pedal->getScaleX(), static_cast<float>(std::pow(1.02, 4)));
    EXPECT_FLOAT_EQ(m_pedal->getPositionY(), 0.92f * kRest.y);
}

TEST_F(CCSequenceTest, AFrameThatStraddlesTwoStepsFinishesTheFirstExactly) {
    press();
    EngineHarness::stepFrame();  // 1/60 s: 5/6 of the first scale step
    EXPECT_NEAR(m_pedal->getScaleX(), 1 + 0.02 * 5 / 6, 1e-5);
    EXPECT_EQ(m_pedal->getPositionY(), kRest.y);

    EngineHarness::stepFrame();  // 2/60 s: scale step done, 2/3 into the first move
    // At 2/60 s ≈ 0.0333 s the scale step ends exactly on 1.02 and 0.98, even though the frame
    // overshoots it. The remaining 0.0133 s goes to the move: 2/3 of 0.02 s, so y = 50 - 1 * 2/3 ≈
    // 49.33.
    EXPECT_EQ(m_pedal->getScaleX(), 1.02f);
    EXPECT_EQ(m_pedal->getScaleY(), 0.98f);
    EXPECT_NEAR(m_pedal->getPositionY(), kRest.y - 0.02 * kRest.y * 2 / 3, 1e-4);
}

TEST_F(CCSequenceTest, CleanupStopsThePressAtOnce) {
    press();
    EngineHarness::stepFrames(3);
    m_pedal->cleanup();
    m_pedal->setPosition(kRest);
    m_pedal->setScale(1);
    // The sprite is reset by hand after cleanup. Ten more frames must leave it unchanged, so no
    // part of the press may still be running.
    EngineHarness::stepFrames(10);
    EXPECT_EQ(m_pedal->getScaleX(), 1);
    EXPECT_EQ(m_pedal->getPosition(), kRest);
}

TEST_F(CCSequenceTest, ListOfOneActsLikeTheActionAloneAndEmptyListGivesNull) {
    m_pedal->runAction(CCSequence::create(CCMoveTo::create(0.05f, ccp(130, 50)), NULL));
    EngineHarness::stepFrames(3);
    EXPECT_EQ(m_pedal->getPositionX(), 130);
    EXPECT_EQ(CCSequence::create(nullptr), nullptr);
}

TEST(CCRepeatTimes, RepeatsRelativeStepsFromWhereTheLastRunEnded) {
    CCNode* node = new CCNode();
    CCRepeat* repeat = CCRepeat::create(CCScaleBy::create(0.1f, 2), 3);
    // The test keeps its own reference for the whole run and gives it up with the release at the
    // end.
    repeat->retain();
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.3f);
    repeat->startWithTarget(node);
    // This runs at most 12 frames, 0.2 s, which covers two of the three 0.1 s runs. Each run
    // scales from where the last one ended: 1 → 2 → 4, and the third run reaches 8.
    for (int frame = 0; frame < 12 && !repeat->isDone(); ++frame) repeat->step(1.0f / 60);
    EXPECT_FALSE(repeat->isDone());
    EXPECT_FLOAT_EQ(node->getScaleX(), 4);  // two runs done at 0.2 s
    while (!repeat->isDone()) repeat->step(1.0f / 60);
    EXPECT_FLOAT_EQ(node->getScaleX(), 8);
    repeat->stop();
    repeat->release();
    node->release();
}
