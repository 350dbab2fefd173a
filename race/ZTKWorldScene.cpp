#include "ZTKWorldScene.h"

#include "CCSprite.h"
#include "ElementManager.h"

using namespace cocos2d;

namespace {
float WidthOf(CCSprite* sprite) {
    return sprite ? sprite->boundingBox().size.width : 0.0f;
}
float HeightOf(CCSprite* sprite) {
    return sprite ? sprite->boundingBox().size.height : 0.0f;
}
}  // namespace

ZTKWorldScene::ZTKWorldScene()
    : m_cloud1(nullptr),
      m_cloud2(nullptr),
      m_cloud3(nullptr),
      m_brakePedal(nullptr),
      m_gasPedal(nullptr),
      m_cloudManager1(nullptr),
      m_cloudManager2(nullptr),
      m_cloudManager3(nullptr),
      m_brakeZone(0, 0, 0, 0),
      m_gasZone(0, 0, 0, 0),
      m_brakePressed(false),
      m_gasPressed(false),
      m_brakeHome(0, 0),
      m_gasHome(0, 0),
      m_ground(nullptr),
      m_tree1(nullptr),
      m_tree2(nullptr),
      m_tree3(nullptr),
      m_tree4(nullptr),
      m_treeManager1(nullptr),
      m_treeManager2(nullptr),
      m_treeManager3(nullptr),
      m_treeManager4(nullptr),
      m_cameraPixelX(0),
      m_carBody(nullptr),
      m_frontWheel(nullptr),
      m_backWheel(nullptr),
      m_manBody(nullptr),
      m_manHead(nullptr),
      m_radToDeg(57.29578f),
      m_speedNeedle(nullptr),
      m_rpmNeedle(nullptr),
      m_speedNeedleStart(-130.0f),
      m_rpmNeedleStart(-110.0f),
      m_frameCount(0),
      m_leftLimiter(nullptr),
      m_rightLimiter(nullptr),
      m_deflector(nullptr),
      m_finishFlag(nullptr),
      m_stopSymbol(nullptr),
      m_moneyIcon(nullptr),
      m_moneyLabel(nullptr),
      m_speedLabel(nullptr),
      m_rpmLabel(nullptr),
      m_distanceLabel(nullptr),
      m_levelTarget(345),
      m_powerOn(true),
      m_rpmNeedleBase(static_cast<int>(m_rpmNeedleStart)),
      m_canister(nullptr),
      m_fuelBar(nullptr),
      m_fuel(130),
      m_cloudSheet(nullptr),
      m_fog1(nullptr),
      m_fog2(nullptr),
      m_fogManager1(nullptr),
      m_fogManager2(nullptr),
      m_treeSheet(nullptr),
      m_coinSheet(nullptr),
      m_coinSprites(),
      m_messageBox(nullptr),
      m_leftHalf(0, 0, 0, 0),
      m_rightHalf(0, 0, 0, 0),
      m_sand1(nullptr),
      m_sand2(nullptr),
      m_sand3(nullptr),
      m_sand4(nullptr),
      m_sand1OffsetX(0),
      m_sand1OffsetY(0),
      m_sand2OffsetX(0),
      m_sand2OffsetY(0),
      m_bestLabel(nullptr),
      m_followStarted(false),
      m_worldNode(nullptr),
      m_finishPassed(false),
      m_centreLegend(nullptr),
      m_centreLegendTimer(0),
      m_leftLegend(nullptr),
      m_leftLegendTimer(0),
      m_rightLegend(nullptr),
      m_rightLegendTimer(0),
      m_driverDead(false),
      m_framesSinceDeath(0),
      m_headContactFrames(0),
      m_panel(nullptr),
      m_levelLabel(nullptr),
      m_worldStartX(0),
      m_worldStartY(0),
      m_followStopped(false),
      m_bestAtStart(0),
      m_fuelLowLabel(nullptr),
      m_fuelLowBlink(0),
      m_stallChecks(0),
      m_bonusBroker(nullptr),
      m_pendingFlips(0),
      m_pendingBackFlips(0),
      m_pauseItem(nullptr) {}

ZTKWorldScene::~ZTKWorldScene() {
    delete m_cloudManager1;
    delete m_cloudManager2;
    delete m_cloudManager3;
    delete m_treeManager1;
    delete m_treeManager2;
    delete m_treeManager3;
    delete m_treeManager4;
    delete m_fogManager1;
    delete m_fogManager2;
}

bool ZTKWorldScene::init() {
    if (!CCLayer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

void ZTKWorldScene::onEnter() {
    CCLayer::onEnter();
}

void ZTKWorldScene::MessageBoxClose(ZTKMessageBoxResult) {}

float ZTKWorldScene::GetCanisterH() {
    return HeightOf(m_canister);
}
float ZTKWorldScene::GetCanisterW() {
    return WidthOf(m_canister);
}
float ZTKWorldScene::GetLimiterW() {
    return WidthOf(m_leftLimiter);
}
float ZTKWorldScene::GetManHeadH() {
    return HeightOf(m_manHead);
}
float ZTKWorldScene::GetManHeadW() {
    return WidthOf(m_manHead);
}
float ZTKWorldScene::GetManBodyH() {
    return HeightOf(m_manBody);
}
float ZTKWorldScene::GetManBodyW() {
    return WidthOf(m_manBody);
}
float ZTKWorldScene::GetCarBodyH() {
    return HeightOf(m_carBody);
}
float ZTKWorldScene::GetCarBodyW() {
    return WidthOf(m_carBody);
}
float ZTKWorldScene::GetBackWheelW() {
    return WidthOf(m_backWheel);
}
float ZTKWorldScene::GetFrontWheelW() {
    return WidthOf(m_frontWheel);
}

void ZTKWorldScene::OnClickMenuPause(CCObject*) {}

void ZTKWorldScene::ApplicationWillEnterForeground() {}

void ZTKWorldScene::StopFollowAction() {}

void ZTKWorldScene::ResumeFollowAction() {}
