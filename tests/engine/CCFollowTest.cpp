/*
 * Tests CCFollow as the race camera, a world node moved so the car node inside it stays in view.
 * Each test runs a follow action on the world, places the car and steps frames; the world then
 * sits at half the 1000 by 600 window minus the car's position, held within the limit rectangle.
 * The tests also cover following without limits, a rectangle narrower than the window, a new
 * follow after pause and stop, and a paused director.
 */
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "cocos2d.h"

using namespace cocos2d;
using ztk_test::EngineHarness;

namespace {

// The race camera: a world node that follows the car body inside it.
class CCFollowTest : public ztk_test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        CCLayer* layer = new CCLayer();
        layer->autorelease();
        m_world = CCNode::create();
        m_car = CCNode::create();
        m_world->addChild(m_car);
        layer->addChild(m_world);
        EngineHarness::showLayer(layer);
    }

    // Its width equals the window's, so x stays 0; its y from -1000 to 2600 holds the world's y
    // between 1000 and 600 - 2600 = -2000.
    const CCRect kCamera = CCRect(0, -1000, 1000, 600 + 3000);
    CCNode* m_world = nullptr;
    CCNode* m_car = nullptr;
};

}  // namespace

TEST_F(CCFollowTest, KeepsXAtZeroAndYAtHalfHeightMinusTheCarWithinItsLimits) {
    m_world->runAction(CCFollow::create(m_car, kCamera));
    struct Case {
        CCPoint car;
        float worldY;
    };
    // Car y 100 gives 300 - 100 = 200; car y -900 would give 1200, held at 1000; car y 2600 would
    // give -2300, held at -2000; the car's x never moves the world.
    const Case cases[] = {
        {ccp(4000, 100), 200}, {ccp(300, 300), 0},    {ccp(0, -700), 1000},   {ccp(0, -900), 1000},
        {ccp(0, 2300), -2000}, {ccp(0, 2600), -2000}, {ccp(-50, 1000), -700},
    };
    for (const Case& c : cases) {
        m_car->setPosition(c.car);
        EngineHarness::stepFrame();
        EXPECT_EQ(m_world->getPositionX(), 0) << c.car.x << ", " << c.car.y;
        EXPECT_EQ(m_world->getPositionY(), c.worldY) << c.car.x << ", " << c.car.y;
    }
}

TEST_F(CCFollowTest, WithoutLimitsCentresTheFollowedNodeAndAcrossANarrowRectangleCentresOnIt) {
    m_car->setPosition(ccp(700, 100));
    m_world->runAction(CCFollow::create(m_car));
    EngineHarness::stepFrame();
    EXPECT_EQ(m_world->getPosition(), ccp(500 - 700, 300 - 100));

    m_world->stopAllActions();
    m_world->runAction(CCFollow::create(m_car, CCRect(0, 0, 400, 2000)));
    EngineHarness::stepFrame();
    // The rectangle is 400 wide, narrower than the window, so x centres it at 300; its y from 0 to
    // 2000 holds the world's y between 600 - 2000 = -1400 and 0.
    EXPECT_EQ(m_world->getPositionX(), (1000 - 400 + 0) / 2.0f);
    EXPECT_EQ(m_world->getPositionY(), 0);  // 200 held at the rectangle's bottom
}

TEST_F(CCFollowTest, NewFollowRunsAfterPauseAndStopWithoutAResume) {
    m_world->runAction(CCFollow::create(m_car, kCamera));
    m_car->setPosition(ccp(0, 100));
    EngineHarness::stepFrame();
    // The ground renderer's stop: back to the start, pause, stop everything.
    m_world->setPosition(CCPointZero);
    m_world->pauseSchedulerAndActions();
    m_world->stopAllActions();
    EngineHarness::stepFrames(3);
    EXPECT_EQ(m_world->getPosition(), CCPointZero);

    // The world was paused and never resumed, yet this follow moves it: car y 500 gives 300 - 500
    // = -200.
    m_world->runAction(CCFollow::create(m_car, kCamera));
    m_car->setPosition(ccp(0, 500));
    EngineHarness::stepFrame();
    EXPECT_EQ(m_world->getPositionY(), -200);
}

TEST_F(CCFollowTest, StandsStillWhileTheDirectorIsPaused) {
    m_world->runAction(CCFollow::create(m_car, kCamera));
    CCDirector::sharedDirector()->pause();
    m_car->setPosition(ccp(0, 100));
    EngineHarness::stepFrames(3);
    CCDirector::sharedDirector()->resume();
    EXPECT_EQ(m_world->getPosition(), CCPointZero);
    // Still at zero right after resume; the first frame afterwards applies 300 - 100 = 200.
    EngineHarness::stepFrame();
    EXPECT_EQ(m_world->getPositionY(), 200);
}
