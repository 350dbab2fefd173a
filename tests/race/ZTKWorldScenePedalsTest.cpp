// The touch pedals: their zones and halves, several fingers, the press
// animation.
#include <cmath>

#include "CCEGLView.h"
#include "RaceSceneTest.h"

using namespace cocos2d;
using namespace race_test;

namespace {

class PedalsTest : public RaceSceneTest {
  protected:
    void SetUp() override {
        RaceSceneTest::SetUp();
        Start();
    }
    bool Brake() { return m_scene->m_brakePressed; }
    bool Gas() { return m_scene->m_gasPressed; }
};

TEST_F(PedalsTest, ATouchPressesThePedalWhoseZoneHoldsIt) {
    struct Case {
        CCPoint at;
        bool brake, gas;
    };
    const Case cases[] = {
        {ccp(300, 300), true, false}, {ccp(700, 300), false, true},  {ccp(460, 300), false, false},
        {ccp(300, 10), false, false}, {ccp(300, 510), false, false}, {ccp(75, 25), true, false},
        {ccp(450, 500), true, false}, {ccp(74, 300), false, false},  {ccp(550, 25), false, true},
        {ccp(925, 500), false, true}, {ccp(549, 300), false, false}, {ccp(926, 300), false, false},
    };
    for (const Case& c : cases) {
        EngineHarness::touchBegin(0, c.at);
        EXPECT_EQ(c.brake, Brake()) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(c.gas, Gas()) << c.at.x << ", " << c.at.y;
        EngineHarness::touchEnd(0, c.at);
        EXPECT_FALSE(Brake() || Gas()) << "released where it was pressed";
    }
}

TEST_F(PedalsTest, APedalIsLetGoByAMoveOutOfItsZoneOnItsOwnHalfOnly) {
    EngineHarness::touchBegin(0, kBrakePoint);
    EngineHarness::touchMove(0, ccp(600, 300));
    EXPECT_TRUE(Brake()) << "moved onto the other half";
    EngineHarness::touchEnd(0, ccp(600, 300));
    EXPECT_TRUE(Brake()) << "ended outside its zone";

    for (const CCPoint& out : {ccp(30, 300), ccp(470, 300), ccp(300, 10), ccp(300, 550)}) {
        EngineHarness::touchBegin(0, kBrakePoint);
        ASSERT_TRUE(Brake());
        EngineHarness::touchMove(0, ccp(300, 200));
        EXPECT_TRUE(Brake()) << "a move within the zone";
        EngineHarness::touchMove(0, out);
        EXPECT_FALSE(Brake()) << out.x << ", " << out.y;
        EngineHarness::touchEnd(0, out);
    }

    EngineHarness::touchBegin(0, kGasPoint);
    EngineHarness::touchMove(0, ccp(980, 300));
    EXPECT_FALSE(Gas());
}

TEST_F(PedalsTest, FingersAreNotMatchedToThePedalTheyPressed) {
    EngineHarness::touchBegin(0, kBrakePoint);
    EngineHarness::touchBegin(1, ccp(200, 200));
    EXPECT_TRUE(Brake());
    EngineHarness::touchMove(1, ccp(30, 200));
    EXPECT_FALSE(Brake()) << "a second finger slid out of the zone";
}

TEST_F(PedalsTest, TwoFingersComingDownTogetherPressBothPedals) {
    const CCPoint points[] = {
        CCEGLView::sharedOpenGLView()->designToFrame(kBrakePoint),
        CCEGLView::sharedOpenGLView()->designToFrame(kGasPoint),
    };
    const int ids[] = {0, 1};
    const float xs[] = {points[0].x, points[1].x}, ys[] = {points[0].y, points[1].y};
    CCEGLView::sharedOpenGLView()->handleTouchesBegin(2, ids, xs, ys);
    EXPECT_TRUE(Brake());
    EXPECT_TRUE(Gas());
    EngineHarness::touchEnd(1, kGasPoint);
    EXPECT_TRUE(Brake());
    EXPECT_FALSE(Gas());
}

TEST_F(PedalsTest, APressSinksAndSquashesThePedalUntilItsRelease) {
    CCSprite* pedal = m_scene->m_gasPedal;
    const CCPoint home = m_scene->m_gasHome;
    EngineHarness::touchBegin(0, kGasPoint);
    EngineHarness::stepFrames(3);
    const float midScaleX = pedal->getScaleX();
    EXPECT_GT(midScaleX, 1.0f);
    EXPECT_LT(pedal->getPositionY(), home.y);

    m_scene->GasDown();
    EngineHarness::stepFrames(1);
    EXPECT_GE(pedal->getScaleX(), midScaleX) << "a second press does not start it again";

    // 0.16 s in all.
    EngineHarness::stepFrames(7);
    EXPECT_NEAR(std::pow(1.02f, 4), pedal->getScaleX(), 1e-5);
    EXPECT_NEAR(std::pow(0.98f, 4), pedal->getScaleY(), 1e-5);
    EXPECT_FLOAT_EQ(home.x, pedal->getPositionX());
    EXPECT_NEAR(0.92f * home.y, pedal->getPositionY(), 1e-4);
    EngineHarness::stepFrames(30);
    EXPECT_NEAR(0.92f * home.y, pedal->getPositionY(), 1e-4) << "it stays down";

    EngineHarness::touchEnd(0, kGasPoint);
    EXPECT_TRUE(home.equals(pedal->getPosition()));
    EXPECT_FLOAT_EQ(1, pedal->getScaleX());
    EXPECT_FLOAT_EQ(1, pedal->getScaleY());

    // A release during the animation stops it at once.
    EngineHarness::touchBegin(0, kGasPoint);
    EngineHarness::stepFrames(2);
    EngineHarness::touchEnd(0, kGasPoint);
    EngineHarness::stepFrames(10);
    EXPECT_TRUE(home.equals(pedal->getPosition()));
    EXPECT_FLOAT_EQ(1, pedal->getScaleY());
    EXPECT_EQ(0u, pedal->numberOfRunningActions());
}

}  // namespace
