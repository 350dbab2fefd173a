/*
 * Checks how the race scene is built and how it looks: the scaled sprite sizes, the children and
 * drawing order of the layer, panel, sheets and world node, where nodes start and which are shown,
 * the starting texts, blanks for missing resources, the return to the foreground, the start-up
 * sounds, the scenery movers, the sheet animations, and a rendered frame tested pixel by pixel.
 * Every test starts from the hub and then enters or starts a run through race_run. Expected sizes
 * come from the texture cache, so they follow the picture files instead of fixed numbers.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CCArray.h"
#include "CCFileUtils.h"
#include "CCLabelBMFont.h"
#include "CCMenuItemSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCTextureCache.h"
#include "CarPartPictures.h"
#include "ElementManager.h"
#include "LandscapeSprite.h"
#include "NodeTree.h"
#include "PhysicsScale.h"
#include "RaceRun.h"
#include "SimpleAudioEngine.h"
#include "SoundLog.h"
#include "ZTKWorldScene.h"

using namespace cocos2d;
using ztk_test::Children;
using ztk_test::EngineHarness;
using ztk_test::ExpectChildrenInOrder;
using ztk_test::SoundLog;

namespace {

class ZTKWorldSceneTest : public ztk_test::EngineTest {
  protected:
    void SetUp() override {
        ztk_test::EngineTest::SetUp();
        race_run::StartHub();
    }

    // addImage loads the picture into the shared cache or returns the cached texture, so these
    // helpers read the file's true size.
    static float PictureWidth(const char* name) {
        return CCTextureCache::sharedTextureCache()->addImage(name)->getContentSize().width;
    }
    static float PictureHeight(const char* name) {
        return CCTextureCache::sharedTextureCache()->addImage(name)->getContentSize().height;
    }
};

TEST_F(ZTKWorldSceneTest, SpriteSizesAreZeroUntilTheSceneIsBuiltThenIncludeTheScale) {
    // A scene made with new and never built; it is reference counted, hence release rather than
    // delete.
    ZTKWorldScene* unbuilt = new ZTKWorldScene();
    // A pointer-to-member type, so one table of getters serves both the unbuilt and the built
    // checks.
    typedef float (ZTKWorldScene::*Getter)();
    const Getter getters[] = {
        &ZTKWorldScene::GetCanisterH,  &ZTKWorldScene::GetCanisterW,   &ZTKWorldScene::GetLimiterW,
        &ZTKWorldScene::GetManHeadH,   &ZTKWorldScene::GetManHeadW,    &ZTKWorldScene::GetManBodyH,
        &ZTKWorldScene::GetManBodyW,   &ZTKWorldScene::GetCarBodyH,    &ZTKWorldScene::GetCarBodyW,
        &ZTKWorldScene::GetBackWheelW, &ZTKWorldScene::GetFrontWheelW,
    };
    for (Getter getter : getters) EXPECT_EQ(0.0f, (unbuilt->*getter)());
    unbuilt->release();

    ZTKWorldScene* scene = race_run::EnterRun();
    ASSERT_NE(nullptr, scene);
    ZTKCore* core = g_ZTKCore;
    struct Case {
        Getter getter;
        float expected;
    };
    // The man's parts are scaled by 0.9, the car body and wheels by 0.8, and the canister and
    // limiter are unscaled; a 100 px wide body picture gives 80.
    const Case cases[] = {
        {&ZTKWorldScene::GetCanisterH, PictureHeight("img/canister.png")},
        {&ZTKWorldScene::GetCanisterW, PictureWidth("img/canister.png")},
        {&ZTKWorldScene::GetLimiterW, PictureWidth(core->GetFileNameLeftLimiter())},
        {&ZTKWorldScene::GetManHeadH, 0.9f * PictureHeight(core->GetFileNameManHead())},
        {&ZTKWorldScene::GetManHeadW, 0.9f * PictureWidth(core->GetFileNameManHead())},
        {&ZTKWorldScene::GetManBodyH, 0.9f * PictureHeight(core->GetFileNameManBody())},
        {&ZTKWorldScene::GetManBodyW, 0.9f * PictureWidth(core->GetFileNameManBody())},
        {&ZTKWorldScene::GetCarBodyH, 0.8f * PictureHeight(core->GetFileNameCarBody())},
        {&ZTKWorldScene::GetCarBodyW, 0.8f * PictureWidth(core->GetFileNameCarBody())},
        {&ZTKWorldScene::GetBackWheelW, 0.8f * PictureWidth(core->GetFileNameWheelBack())},
        {&ZTKWorldScene::GetFrontWheelW, 0.8f * PictureWidth(core->GetFileNameWheelFront())},
    };
    for (const Case& c : cases) {
        // Guards against a missing picture, which would make both sides zero and the NEAR check
        // pass.
        EXPECT_GT(c.expected, 0);
        EXPECT_NEAR(c.expected, (scene->*c.getter)(), 1e-3);
    }
}

TEST_F(ZTKWorldSceneTest, LayerHoldsTheDisplayPedalsAndWorldInTheirDrawingOrder) {
    ZTKWorldScene* s = race_run::EnterRun();
    ASSERT_NE(nullptr, s);
    // The pause item sits in a menu, and the check needs that menu, a direct child of the layer.
    CCNode* pauseMenu = s->m_pauseItem->getParent();
    ASSERT_NE(nullptr, pauseMenu);
    ExpectChildrenInOrder(s, {{pauseMenu, 1001},
                              {s->m_panel, 1000},
                              {s->m_brakePedal, 1001},
                              {s->m_gasPedal, 1001},
                              {s->m_moneyIcon, 1000},
                              {s->m_moneyLabel, 1050},
                              {s->m_bestLabel, 1000},
                              {s->m_centreLegend, 1000},
                              {s->m_leftLegend, 1000},
                              {s->m_rightLegend, 1000},
                              {s->m_levelLabel, 1000},
                              {s->m_fuelLowLabel, 1000},
                              {s->m_worldNode, 0}});
    ExpectChildrenInOrder(s->m_panel, {{s->m_speedNeedle, 2},
                                       {s->m_rpmNeedle, 2},
                                       {s->m_speedLabel, 2},
                                       {s->m_rpmLabel, 2},
                                       {s->m_distanceLabel, 2},
                                       {s->m_fuelBar, 2}});
    ExpectChildrenInOrder(
        s->m_cloudSheet,
        {{s->m_cloud1, 3}, {s->m_cloud2, 2}, {s->m_cloud3, 1}, {s->m_fog1, 4}, {s->m_fog2, 5}});
    ExpectChildrenInOrder(s->m_treeSheet,
                          {{s->m_tree1, 1}, {s->m_tree2, 2}, {s->m_tree3, 3}, {s->m_tree4, 4}});
    // No coin is placed on its sheet at the start.
    EXPECT_EQ(0u, s->m_coinSheet->getChildrenCount());
}

TEST_F(ZTKWorldSceneTest, WheelsAreDrawnAboveTheCarBodyOnlyForTheCarThatAsksForIt) {
    for (int car : {ZTKCarJeep, ZTKCarArmored, ZTKCarGhostRider}) {
        ZTKWorldScene* s = race_run::EnterRun(car);
        ASSERT_NE(nullptr, s);
        // The carBody is at z 610, so 611 draws the Ghost Rider's wheels above the body and 601
        // draws the other cars' wheels below it; the core's flag must agree.
        const int wheelZ = car == ZTKCarGhostRider ? 611 : 601;
        ASSERT_EQ(wheelZ == 611, g_ZTKCore->GetIsWheelOverBodyOfCar()) << "car " << car;
        std::vector<CCNode*> world = Children(s->m_worldNode);
        // 25 children: six sky sprites plus the nineteen nodes listed below.
        ASSERT_EQ(25u, world.size());
        // Five sky sprites at z 0 and the centre one at z 1 come first.
        std::vector<std::pair<CCNode*, int>> added;
        for (int i = 0; i < 6; ++i) added.push_back({world[i], i < 5 ? 0 : 1});
        std::vector<std::pair<CCNode*, int>> rest = {
            {s->m_cloudSheet, 300},   {s->m_ground, 550},        {s->m_treeSheet, 400},
            {s->m_carBody, 610},      {s->m_frontWheel, wheelZ}, {s->m_backWheel, wheelZ},
            {s->m_manBody, 601},      {s->m_manHead, 601},       {s->m_leftLimiter, 611},
            {s->m_rightLimiter, 611}, {s->m_deflector, 612},     {s->m_stopSymbol, 549},
            {s->m_finishFlag, 612},   {s->m_canister, 599},      {s->m_coinSheet, 700},
            {s->m_sand1, 610},        {s->m_sand2, 610},         {s->m_sand3, 610},
            {s->m_sand4, 610}};
        // Clouds were added before the sky.
        added.insert(added.begin(), rest.front());
        added.insert(added.end(), rest.begin() + 1, rest.end());
        ExpectChildrenInOrder(s->m_worldNode, added);
    }
}

TEST_F(ZTKWorldSceneTest, SkyIsAColumnAroundTheCentrePicture) {
    ZTKWorldScene* s = race_run::EnterRun();
    ASSERT_NE(nullptr, s);
    std::vector<CCNode*> world = Children(s->m_worldNode);
    const float h = PictureHeight(g_ZTKCore->GetFileNameBG2());
    const float below = PictureHeight(g_ZTKCore->GetFileNameBG3());
    const float expectedY[6] = {300 + h, 300 - below, 300 + 2 * h, 300 + 3 * h, 300 + 4 * h, 300};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(500, world[i]->getPositionX()) << "sky " << i;
        EXPECT_FLOAT_EQ(expectedY[i], world[i]->getPositionY()) << "sky " << i;
        EXPECT_TRUE(world[i]->isVisible());
    }
}

TEST_F(ZTKWorldSceneTest, NodesStartWhereTheDisplayAndTheWorldPlaceThem) {
    ZTKWorldScene* s = race_run::EnterRun();
    ASSERT_NE(nullptr, s);
    // Pedals flank the panel, overlapping it by 20 px, and sit on the bottom edge. With a 600 px
    // panel and 100 px pedals, the brake stands at x 170 and the gas at 830, both at y 50.
    const float panelW = PictureWidth("img/panel.png"), panelH = PictureHeight("img/panel.png");
    const float pedalW = PictureWidth("img/gas_pedal.png");
    const float pedalH = PictureHeight("img/gas_pedal.png");
    const float iconW = PictureWidth("img/money.png"), iconH = PictureHeight("img/money.png");
    const float limiterH = PictureHeight(g_ZTKCore->GetFileNameLeftLimiter());
    struct Case {
        CCNode* node;
        float x, y, scale;
        const char* what;
    };
    const Case cases[] = {
        {s->m_pauseItem, 900, 560, 1, "pause button"},
        {s->m_panel, 500, panelH / 2 - 20, 0.9f, "panel"},
        {s->m_brakePedal, 500 - panelW / 2 - pedalW / 2 + 20, pedalH / 2, 1, "brake pedal"},
        {s->m_gasPedal, 500 + panelW / 2 + pedalW / 2 - 20, pedalH / 2, 1, "gas pedal"},
        {s->m_moneyIcon, 0.9f * iconW, 600 - iconH, 1, "coin icon"},
        {s->m_moneyLabel, 202, 543, 0.75f, "balance"},
        {s->m_bestLabel, 500, 545, 0.5f, "best distance"},
        {s->m_fuelLowLabel, 500, 300, 1, "fuel warning"},
        {s->m_centreLegend, 500, 400, 0.5f, "centre legend"},
        {s->m_leftLegend, 250, 400, 0.5f, "left legend"},
        {s->m_rightLegend, 750, 400, 0.5f, "right legend"},
        {s->m_levelLabel, 150, 500, 0.5f, "level"},
        {s->m_speedNeedle, 120, 9 + panelH / 2, 1, "speed needle"},
        {s->m_rpmNeedle, 493, 9 + panelH / 2, 1, "rpm needle"},
        {s->m_speedLabel, 120, 73, 0.22f, "speed digits"},
        {s->m_rpmLabel, 493, 73, 0.22f, "rpm digits"},
        {s->m_distanceLabel, 300, 80, 0.27f, "distance digits"},
        {s->m_cloud1, 800, 770, 1, "cloud 1"},
        {s->m_cloud2, 200, 700, 1, "cloud 2"},
        {s->m_cloud3, 500, 730, 1, "cloud 3"},
        {s->m_fog1, 50, 450, 1, "fog 1"},
        {s->m_fog2, 500, 470, 1, "fog 2"},
        {s->m_ground, 500, 300, 1, "ground"},
        {s->m_worldNode, 0, 0, 1, "world node"},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.x, c.node->getPositionX()) << c.what;
        EXPECT_FLOAT_EQ(c.y, c.node->getPositionY()) << c.what;
        EXPECT_FLOAT_EQ(c.scale, c.node->getScale()) << c.what;
    }
    EXPECT_FLOAT_EQ(limiterH / 2, s->m_leftLimiter->getPositionY());
    EXPECT_FLOAT_EQ(limiterH / 2, s->m_rightLimiter->getPositionY());
    EXPECT_TRUE(s->m_pauseItem->getParent()->getPosition().equals(CCPoint(0, 0)));
    EXPECT_FLOAT_EQ(244, s->m_fuelBar->getPositionX());
    EXPECT_FLOAT_EQ(134, s->m_fuelBar->getPositionY());
    EXPECT_FLOAT_EQ(130, s->m_fuelBar->getScaleX());
    EXPECT_FLOAT_EQ(-130, s->m_speedNeedle->getRotation());
    EXPECT_FLOAT_EQ(-110, s->m_rpmNeedle->getRotation());
    EXPECT_EQ(180, s->m_panel->getOpacity());
    EXPECT_EQ(180, s->m_fuelLowLabel->getOpacity());
    const ccColor3B warning = s->m_fuelLowLabel->getColor();
    EXPECT_EQ(250, warning.r);
    EXPECT_EQ(60, warning.g);
    EXPECT_EQ(30, warning.b);
    EXPECT_EQ(220, s->m_sand3->getOpacity());
    EXPECT_EQ(220, s->m_sand4->getOpacity());
    EXPECT_TRUE(s->m_brakeHome.equals(s->m_brakePedal->getPosition()));
    EXPECT_TRUE(s->m_gasHome.equals(s->m_gasPedal->getPosition()));
    // The zones and halves here are the rects the pedal tests rely on: the brake zone spans x 75
    // to 450, the gas zone x 550 to 925, and the halves split the 1000 by 600 design at x 500.
    EXPECT_TRUE(s->m_brakeZone.equals(CCRect(75, 25, 375, 475)));
    EXPECT_TRUE(s->m_gasZone.equals(CCRect(550, 25, 375, 475)));
    EXPECT_TRUE(s->m_leftHalf.equals(CCRect(0, 0, 500, 600)));
    EXPECT_TRUE(s->m_rightHalf.equals(CCRect(500, 0, 500, 600)));
    // The sand offsets use the 163 by 87 cell of the sand sheet.
    EXPECT_FLOAT_EQ(163.0f / 2, s->m_sand1OffsetX);
    EXPECT_FLOAT_EQ(s->GetFrontWheelW() / 2 - 87.0f / 4, s->m_sand1OffsetY);
    EXPECT_FLOAT_EQ(s->GetBackWheelW() / 2 - 87.0f / 4, s->m_sand2OffsetY);
}

TEST_F(ZTKWorldSceneTest, OnlyThePermanentPartsAreShownAtTheStart) {
    ZTKWorldScene* s = race_run::EnterRun();
    ASSERT_NE(nullptr, s);
    CCNode* hidden[] = {s->m_cloud1,       s->m_cloud2,      s->m_cloud3,       s->m_fog1,
                        s->m_fog2,         s->m_tree1,       s->m_tree2,        s->m_tree3,
                        s->m_tree4,        s->m_leftLimiter, s->m_rightLimiter, s->m_deflector,
                        s->m_stopSymbol,   s->m_finishFlag,  s->m_canister,     s->m_fuelLowLabel,
                        s->m_sand1,        s->m_sand2,       s->m_sand3,        s->m_sand4,
                        s->m_centreLegend, s->m_leftLegend,  s->m_rightLegend};
    CCNode* shown[] = {s->m_ground,     s->m_carBody,    s->m_frontWheel, s->m_backWheel,
                       s->m_manBody,    s->m_manHead,    s->m_panel,      s->m_speedNeedle,
                       s->m_rpmNeedle,  s->m_speedLabel, s->m_rpmLabel,   s->m_distanceLabel,
                       s->m_fuelBar,    s->m_brakePedal, s->m_gasPedal,   s->m_pauseItem,
                       s->m_moneyIcon,  s->m_moneyLabel, s->m_bestLabel,  s->m_levelLabel,
                       s->m_cloudSheet, s->m_treeSheet,  s->m_coinSheet,  s->m_worldNode};
    for (CCNode* node : hidden) EXPECT_FALSE(node->isVisible()) << "node " << node;
    for (CCNode* node : shown) EXPECT_TRUE(node->isVisible()) << "node " << node;
}

TEST_F(ZTKWorldSceneTest, TextsStartWithTheBalanceAndOneLevelGoalWaiting) {
    // Money added before entering must already show on the balance label.
    g_ZTKCore->AddMoney(4321);
    ZTKWorldScene* s = race_run::EnterRun();
    ASSERT_NE(nullptr, s);
    EXPECT_STREQ(g_ZTKCore->GetMoneyCountAsString(), s->m_moneyLabel->getString());
    ASSERT_EQ(1u, s->m_centreQueue.size());
    // Only the first level's goal waits, and the legends themselves start empty.
    EXPECT_EQ("LEVEL_1:_REACH_345M", s->m_centreQueue[0]);
    EXPECT_TRUE(s->m_leftQueue.empty());
    EXPECT_TRUE(s->m_rightQueue.empty());
    for (CCLabelBMFont* legend : {s->m_centreLegend, s->m_leftLegend, s->m_rightLegend}) {
        EXPECT_STREQ("", legend->getString());
    }
    EXPECT_STREQ("000", s->m_speedLabel->getString());
    EXPECT_STREQ("0000", s->m_rpmLabel->getString());
    EXPECT_STREQ("0000/0000", s->m_distanceLabel->getString());
    EXPECT_STREQ("BEST_DISTANCE:_0_M", s->m_bestLabel->getString());
    EXPECT_STREQ("FUEL_LOW", s->m_fuelLowLabel->getString());
    EXPECT_STREQ("LEVEL:_", s->m_levelLabel->getString());
}

TEST_F(ZTKWorldSceneTest, AMissingPictureOrFontLeavesABlankInItsPlaceAndTheRunStillStarts) {
    // True only if the resources could be staged without these files.
    ASSERT_TRUE(EngineHarness::useResourcesWithout(
        {"img/car1_car.png", "img/w1_clouds.png", "img/green_sand.png", "img/finish_flag_ani.png",
         "img/pause_active.png", "font/neon.fnt", "font/Cartoon_ad_grey_42.png"}));

    ZTKWorldScene* s = race_run::StartRun();
    ASSERT_NE(nullptr, s);
    // A stand-in of the shipped picture's size at scale 0.8, which the loop
    // has turned a little; the car's body is built from it.
    EXPECT_NEAR(0.8f * CarPartPictureSize("img/car1_car.png").width, s->GetCarBodyW(), 0.5f);
    EXPECT_NEAR(0.8f * CarPartPictureSize("img/car1_car.png").height, s->GetCarBodyH(), 0.5f);
    EXPECT_NE(nullptr, s->m_cloud1);
    EXPECT_NE(nullptr, s->m_sand1);
    EXPECT_NE(nullptr, s->m_finishFlag);
    EXPECT_NE(nullptr, s->m_pauseItem);
    EXPECT_NE(nullptr, s->m_speedLabel);
    EXPECT_NE(nullptr, s->m_levelLabel);
    EXPECT_FLOAT_EQ(0.8f * PictureWidth(g_ZTKCore->GetFileNameWheelFront()), s->GetFrontWheelW());
    // A few frames are stepped, so the run must keep going with its blanks.
    EngineHarness::stepFrames(3);
}

// A new ground texture holds the camera follow still for ten drawn frames.
TEST_F(ZTKWorldSceneTest, ReturnToTheForegroundRendersTheGroundAgainAndPausesTheFollow) {
    ZTKWorldScene* s = race_run::StartRun();
    ASSERT_NE(nullptr, s);
    EngineHarness::stepFrames(20);
    ASSERT_FALSE(s->m_followStopped);
    // The loop's own follow, started with both wheels on the road, runs beside
    // the one resumed after the texture that onEnter rendered.
    ASSERT_TRUE(s->m_followStarted);
    // Two follow actions run on the world node at once.
    ASSERT_EQ(2u, s->m_worldNode->numberOfRunningActions());
    CCTexture2D* before = s->m_ground->getTexture();

    // Returning renders a new ground texture, stops every action on the world node and puts it
    // back at its start point.
    s->ApplicationWillEnterForeground();
    EXPECT_NE(before, s->m_ground->getTexture());
    EXPECT_TRUE(s->m_followStopped);
    EXPECT_EQ(0u, s->m_worldNode->numberOfRunningActions());
    EXPECT_TRUE(s->m_worldNode->getPosition().equals(CCPoint(s->m_worldStartX, s->m_worldStartY)));

    // Nine frames later it is still held; the tenth resumes a single follow.
    EngineHarness::stepFrames(9);
    EXPECT_TRUE(s->m_followStopped);
    EngineHarness::stepFrame();
    EXPECT_FALSE(s->m_followStopped);
    EXPECT_EQ(1u, s->m_worldNode->numberOfRunningActions());
    EXPECT_TRUE(s->m_followStarted);
}

TEST_F(ZTKWorldSceneTest, EnteringTheRunStartsMotorAndMusicAndListensToTouchesAndKeys) {
    const SoundLog sounds;
    ZTKWorldScene* s = race_run::StartRun();
    ASSERT_NE(nullptr, s);
    // Only the start sound plays once, while the 750 rpm motor loop keeps running.
    EXPECT_EQ(std::vector<std::string>{"motor_start.wav"}, sounds.Since());
    EXPECT_EQ(std::vector<std::string>{"motor_1_jeep.wav"}, SoundLog::Loops())
        << "motor noise at 750 rpm";
    EXPECT_TRUE(CocosDenshion::SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_TRUE(s->isKeypadEnabled());
}

// Each mover is tried at its start, just inside its left bound and just past it.
TEST_F(ZTKWorldSceneTest, SceneryMoversTakeTheirBoundsDivisorsAndGroundFromTheScene) {
    ZTKWorldScene* s = race_run::EnterRun();
    ASSERT_NE(nullptr, s);
    const std::vector<int>& heights = g_ZTKCore->GetYbyXVector();
    // Where a tree stands: 20 px into the lowest ground within 20 columns of its own.
    auto treeY = [&](int column, CCSprite* tree) {
        // The lowest height over the 40 columns from column - 20 up to column + 19, since the end
        // iterator is exclusive.
        const int low =
            *std::min_element(heights.begin() + column - 20, heights.begin() + column + 20);
        return static_cast<float>(low + tree->boundingBox().size.height / 2.0 - 20);
    };
    struct Case {
        ElementManager* mover;
        CCSprite* sprite;
        float left, start, divisor;
        bool onGround;
        const char* what;
    };
    const Case cases[] = {
        {s->m_cloudManager1, s->m_cloud1, -200, 1500, 2.5f, false, "cloud 1"},
        {s->m_cloudManager2, s->m_cloud2, -200, 1200, 3.1f, false, "cloud 2"},
        {s->m_cloudManager3, s->m_cloud3, -200, 1300, 3.8f, false, "cloud 3"},
        {s->m_treeManager1, s->m_tree1, -333.33334f, 1300, 1, true, "tree 1"},
        {s->m_treeManager2, s->m_tree2, -370.37036f, 1700, 1, true, "tree 2"},
        {s->m_treeManager3, s->m_tree3, -454.54544f, 1800, 1, true, "tree 3"},
        {s->m_treeManager4, s->m_tree4, -666.6667f, 1400, 1, true, "tree 4"},
        {s->m_fogManager1, s->m_fog1, -550, 1550, 3, false, "fog 1"},
        {s->m_fogManager2, s->m_fog2, -500, 1500, 4, false, "fog 2"},
    };
    const float margin = 0.01f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, c.mover);
        const float skyY = c.sprite->getPositionY();
        // With the camera at 0, a step of 1000 places each sprite at its start.
        s->m_cameraPixelX = 0;
        c.mover->DoStep(1000);
        EXPECT_TRUE(c.sprite->isVisible());
        EXPECT_FLOAT_EQ(c.start, c.sprite->getPositionX());
        const float startY = c.onGround ? treeY(static_cast<int>(c.start), c.sprite) : skyY;
        EXPECT_FLOAT_EQ(startY, c.sprite->getPositionY());

        // A step beyond 1000 moves the sprite left by the excess over the divisor. For cloud 1
        // (start 1500, left -200, divisor 2.5), inside is 1000 + 1699.99 × 2.5 = 5249.975, which
        // leaves it at -199.99.
        const float inside = 1000 + (c.start - c.left - margin) * c.divisor;
        c.mover->DoStep(inside);
        EXPECT_NEAR(c.left + margin, c.sprite->getPositionX(), margin / 2);
        EXPECT_FLOAT_EQ(startY, c.sprite->getPositionY());

        // With the camera moved to 2000, a step just past the bound wraps the sprite back to its
        // start, and a tree re-seats on the ground at column 3300 for tree 1.
        s->m_cameraPixelX = 2000;
        c.mover->DoStep(inside + 2 * margin * c.divisor);
        EXPECT_FLOAT_EQ(c.start, c.sprite->getPositionX());
        const float wrappedY =
            c.onGround ? treeY(2000 + static_cast<int>(c.start), c.sprite) : skyY;
        EXPECT_FLOAT_EQ(wrappedY, c.sprite->getPositionY());
    }
}

// The cells of the sheet in the order its animation shows them.
TEST_F(ZTKWorldSceneTest, FlagAndSplashesLoopThroughTheirCellsAtTwentyFramesASecond) {
    ZTKWorldScene* s = race_run::StartRun();
    ASSERT_NE(nullptr, s);
    // Flag cells are 76 by 127, six to a row from the left, rows going down: frame 7 is at (76,
    // 127). Sand cells are 163 by 87, starting at the right of the top row and going left: frame
    // 10 is at (652, 261).
    auto flagCell = [](int frame) { return CCRect(76 * (frame % 6), 127 * (frame / 6), 76, 127); };
    auto sandCell = [](int frame) {
        return CCRect(652 - 163 * (frame % 5), 435 - 87 * (frame / 5), 163, 87);
    };
    struct Case {
        CCSprite* sprite;
        int first, count;
        std::function<CCRect(int)> cell;
        const char* what;
    };
    // The first two splashes start at cell 10 and loop over 20 cells, the other two loop over all
    // 30 from cell 0.
    const Case cases[] = {
        {s->m_finishFlag, 0, 12, flagCell, "flag"}, {s->m_sand1, 10, 20, sandCell, "sand 1"},
        {s->m_sand2, 10, 20, sandCell, "sand 2"},   {s->m_sand3, 0, 30, sandCell, "sand 3"},
        {s->m_sand4, 0, 30, sandCell, "sand 4"},
    };
    // Two and a half loops of the longest animation.
    const int frames = 225;
    std::vector<std::vector<CCRect>> shown(std::size(cases));
    for (int f = 0; f < frames; ++f) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const CCRect& rect = cases[i].sprite->getTextureRect();
            // Only a change of rectangle is recorded, so three frames of the same cell add one
            // entry.
            if (shown[i].empty() || !shown[i].back().equals(rect)) shown[i].push_back(rect);
        }
        EngineHarness::stepFrame();
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // 0.05 s a cell: a new one every third frame.
        EXPECT_NEAR(frames / 3.0, shown[i].size(), 1.5);
        for (size_t n = 0; n < shown[i].size(); ++n) {
            // The n-th distinct rectangle must be cell first + n modulo count, so the sequence
            // wraps back to the start of its loop.
            const CCRect expected = c.cell(c.first + static_cast<int>(n) % c.count);
            EXPECT_TRUE(expected.equals(shown[i][n]))
                << "cell " << n << " at " << shown[i][n].origin.x << ", " << shown[i][n].origin.y;
        }
    }
}

// The scene is built on the frame after it was asked for; a window that comes
// back in between finds nothing to render again yet.
TEST_F(ZTKWorldSceneTest, ReturnToTheForegroundBeforeTheSceneIsBuiltChangesNothing) {
    // The scene is asked for by hand, so it exists but is not built until the next frame, as the
    // null ground shows.
    g_ZTKCore->GenerateLandscape();
    g_ZTKCore->ReInitWorld();
    g_ZTKCore->GoToScene(ZTKSceneWorld);
    ZTKWorldScene* s = g_ZTKCore->GetMainWorldScene();
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(nullptr, s->m_ground);

    g_ZTKCore->ApplicationWillEnterForeground();
    EXPECT_FALSE(s->m_followStopped);

    EngineHarness::stepFrame();
    ASSERT_NE(nullptr, s->m_ground);
    // glIsTexture proves the ground's texture is a live GL texture once the scene is built.
    EXPECT_TRUE(glIsTexture(s->m_ground->getTexture()->getName()));
}

// Also writes the picture for a person to look at.
TEST_F(ZTKWorldSceneTest, AfterOneSecondOfGasSkyGroundCarAndDisplayAreWhereTheyBelong) {
    ZTKWorldScene* s = race_run::StartRun();
    ASSERT_NE(nullptr, s);
    Car* car = g_ZTKCore->GetCarPtr();
    ASSERT_NE(nullptr, car);
    const float startX = car->GetFrontWheelPos().x;
    // The touch at (650, 125) lies inside the gas zone, which starts at (550, 25).
    EngineHarness::touchBegin(0, s->m_gasZone.origin + ccp(100, 100));
    EngineHarness::stepFrames(60);
    ASSERT_TRUE(EngineHarness::savePNG("race_scene_after_one_second_of_gas.png"));
    EXPECT_GT(car->GetFrontWheelPos().x, startX);
    // The checks below draw frames with one node hidden at a time: held still.
    CCDirector::sharedDirector()->pause();

    // A node shows at a point when hiding it changes the pixel there.
    auto shows = [](std::vector<CCNode*> nodes, const CCPoint& p) {
        ccColor4B seen = EngineHarness::pixelAt(p);
        for (CCNode* node : nodes) node->setVisible(false);
        EngineHarness::stepFrame();
        ccColor4B without = EngineHarness::pixelAt(p);
        for (CCNode* node : nodes) node->setVisible(true);
        EngineHarness::stepFrame();
        return !ztk_test::ColorNear(seen, without, 3);
    };
    const CCPoint world = s->m_worldNode->getPosition();
    const std::vector<CCNode*> worldChildren = Children(s->m_worldNode);
    const std::vector<CCNode*> sky(worldChildren.begin(), worldChildren.begin() + 6);

    // The body's point on screen: the world node's offset plus its own position.
    const CCPoint body = ccpAdd(world, s->m_carBody->getPosition());
    ASSERT_GT(body.x, 0);
    ASSERT_LT(body.x, 1000);
    ASSERT_GT(body.y, 0);
    ASSERT_LT(body.y, 600);
    EXPECT_TRUE(shows({s->m_carBody}, body)) << "car at " << body.x << ", " << body.y;

    const std::vector<b2Vec2>& road = g_ZTKCore->GetLandscapeVector();
    const float camera = s->CameraX();
    // The car with its driver covers the sky around it.
    const float carLeft = body.x - 150, carRight = body.x + 150;
    // Half-pixel x values sample pixel centres. Each sample takes the road segment under camera +
    // x, probes 40 px under its lower end for ground and 60 px over its higher end for sky, and
    // skips probes under y 120, over y 520 or within 150 px of the car.
    for (float x : {10.5f, 250.5f, 500.5f, 750.5f, 990.5f}) {
        auto next = std::find_if(road.begin(), road.end(),
                                 [&](const b2Vec2& p) { return p.x > camera + x; });
        ASSERT_NE(road.begin(), next);
        const float below = world.y + std::min((next - 1)->y, next->y) - 40;
        const float above = world.y + std::max((next - 1)->y, next->y) + 60;
        if (below > 120) {
            EXPECT_TRUE(shows({s->m_ground}, ccp(x, below))) << "ground at " << x;
        }
        if (above < 520 && (x < carLeft || x > carRight)) {
            EXPECT_TRUE(shows(sky, ccp(x, above))) << "sky at " << x;
        }
    }

    EXPECT_TRUE(shows({s->m_panel}, ccp(500, 40)));
    EXPECT_TRUE(shows({s->m_gasPedal}, s->m_gasHome));
    EXPECT_TRUE(shows({s->m_brakePedal}, s->m_brakeHome));
    EXPECT_TRUE(shows({s->m_moneyIcon}, s->m_moneyIcon->getPosition()));
    EXPECT_TRUE(shows({s->m_pauseItem}, s->m_pauseItem->getPosition()));
}

}  // namespace
