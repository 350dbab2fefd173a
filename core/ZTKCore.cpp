#include "ZTKCore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iterator>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCGeometry.h"
#include "CCScene.h"
#include "Car.h"
#include "FixtureTags.h"
#include "GUIBase.h"
#include "GroundHeight.h"
#include "LandscapeManager.h"
#include "SimpleAudioEngine.h"
#include "ZTKMainMenu.h"
#include "ZTKSettings.h"
#include "ZTKWorldScene.h"

using cocos2d::CCDirector;
using cocos2d::CCEGLView;
using cocos2d::CCRect;
using CocosDenshion::SimpleAudioEngine;

ZTKCore* g_ZTKCore = nullptr;

namespace {

// A level without an entry in the table.
const int kDistanceBeyondTable = 6584;

const int kPurchaseCar = 1;
const int kPurchaseWorld = 2;
const int kPurchaseAwd = 3;
const int kPurchaseTires = 4;
const int kPurchaseSuspension = 5;
const int kPurchaseEngine = 6;

const int kLevelDistances[] = {345,  640,  870,  995,  1175, 1370, 1735, 2290, 2560, 2695,
                               2855, 3020, 3120, 3360, 3550, 3850, 4108, 4345, 4563, 4940,
                               5115, 5292, 5550, 5680, 5980, 6177, 6340, 6475};

const int kUpgradePrices[] = {0, 2000, 4500, 8000, 12500, 15000, 18000, 24500, 32000, 40500};

}  // namespace

ZTKCore::ZTKCore()
    : m_designWidth(0),
      m_designHeight(0),
      m_halfWidth(0),
      m_halfHeight(0),
      m_displayWidth(0),
      m_displayHeight(0),
      m_scaleX(0),
      m_scaleY(0),
      m_scale(0),
      m_sceneType(ZTKSceneNone),
      m_worldNumber(1),
      m_landscape(nullptr),
      m_world(nullptr),
      m_timeStep(0),
      m_carNumber(1),
      m_car(nullptr),
      m_layer(nullptr),
      m_roadBody(nullptr),
      m_leftWallBody(nullptr),
      m_rightWallBody(nullptr),
      m_leftWallStartX(0),
      m_canisterBody(nullptr),
      m_roadLength(0),
      m_lastCanisterX(0),
      m_nextCoinRowX(0),
      m_coinBodies(),
      m_money(0),
      m_settings(nullptr),
      m_soundOn(true),
      m_paused(false),
      m_fullStepAfterPause(false),
      m_splashShown(false),
      m_motorSound1(0),
      m_motorSound2(0),
      m_motorSound3(0),
      m_runCoins(0),
      m_runDistance(0),
      m_airTimes(0),
      m_flips(0),
      m_backFlips(0),
      m_musicOn(true),
      m_quarterHeight(0),
      m_neckFlips(0) {
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    m_landscape = new LandscapeManager();
    m_timeStep = 1.0f / 60.0f;
    m_settings = new ZTKSettings();
    m_settings->Refresh();
    m_settings->GetMoneyCount(m_money);
    m_settings->GetSoundStatus(m_soundOn);
    m_settings->GetMusicStatus(m_musicOn);
    m_settings->GetCarNumber(m_carNumber);
    m_settings->GetWorldNumber(m_worldNumber);
    SimpleAudioEngine::sharedEngine()->end();
    BuildPriceTable();
    BuildLevelTable();
}

ZTKCore::~ZTKCore() {
    delete m_car;
    m_car = nullptr;
    delete m_world;
    m_world = nullptr;
    delete m_landscape;
    m_landscape = nullptr;
    m_settings->SetMoneyCount(m_money);
    delete m_settings;
    m_settings = nullptr;
}

// Sizes

void ZTKCore::SetOriginalSizeScene(float w, float h) {
    m_designWidth = w;
    m_designHeight = h;
    m_quarterHeight = h * 0.25f;
    m_halfWidth = w * 0.5f;
    m_halfHeight = h * 0.5f;
    CalculateScaleFactor();
}

void ZTKCore::SetDispalaySize(float w, float h) {
    m_displayWidth = w;
    m_displayHeight = h;
    CalculateScaleFactor();
}

void ZTKCore::CalculateScaleFactor() {
    if (!(m_designWidth > 0) || !(m_designHeight > 0) || !(m_displayWidth > 0) ||
        !(m_displayHeight > 0)) {
        return;
    }
    m_scaleX = m_displayWidth / m_designWidth;
    m_scaleY = m_displayHeight / m_designHeight;
    m_scale = m_scaleX < m_scaleY ? m_scaleX : m_scaleY;
}

void ZTKCore::Init() {
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(view);
    const cocos2d::CCSize frame = view->getFrameSize();
    SetOriginalSizeScene(1000, 600);
    m_displayWidth = frame.width;
    m_displayHeight = frame.height;
    CalculateScaleFactor();
    view->setDesignResolutionSize(m_designWidth, m_designHeight, cocos2d::kResolutionNoBorder);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    PreloadSound();
}

void ZTKCore::OnBackground() {
    if (m_sceneType != ZTKSceneWorld) return;
    if (ZTKWorldScene* race = GetMainWorldScene()) race->OnClickMenuPause(nullptr);
}

void ZTKCore::ApplicationWillEnterForeground() {
    if (ZTKWorldScene* race = GetMainWorldScene()) race->ApplicationWillEnterForeground();
}

// Scenes

void ZTKCore::GoToScene(ZTKSceneType type) {
    if (type < ZTKSceneMainMenu || type > ZTKSceneGarageUpgrades) return;
    cocos2d::CCScene* scene = cocos2d::CCScene::create();
    m_layer = nullptr;
    cocos2d::CCLayer* layer = nullptr;
    switch (type) {
        case ZTKSceneMainMenu:
            layer = new ZTKMainMenu();
            break;
        case ZTKSceneWorld:
            layer = new ZTKWorldScene();
            break;
        case ZTKSceneGarageCars:
            layer = new GUIBase(false);
            break;
        default:
            layer = new GUIBase(true);
            break;
    }
    m_layer = layer;
    layer->autorelease();
    scene->addChild(layer);
    if (m_sceneType == ZTKSceneNone) {
        CCDirector::sharedDirector()->runWithScene(scene);
    } else {
        CCDirector::sharedDirector()->replaceScene(scene);
    }
    m_sceneType = type;
}

ZTKWorldScene* ZTKCore::GetMainWorldScene() {
    return dynamic_cast<ZTKWorldScene*>(m_layer);
}

void ZTKCore::StopFollowAction() {
    if (ZTKWorldScene* race = GetMainWorldScene()) race->StopFollowAction();
}

void ZTKCore::ResumeFollowAction() {
    if (ZTKWorldScene* race = GetMainWorldScene()) race->ResumeFollowAction();
}

// Pause and end

void ZTKCore::Pause() {
    m_fullStepAfterPause = true;
    m_paused = true;
    CCDirector::sharedDirector()->pause();
    SaveMonetsCount();
}

void ZTKCore::Resume() {
    SaveMonetsCount();
    CCDirector::sharedDirector()->resume();
    m_paused = false;
}

void ZTKCore::Exit() {
    SaveMonetsCount();
    CCDirector::sharedDirector()->end();
}

bool ZTKCore::IsFirstSplash() {
    const bool shownBefore = m_splashShown;
    m_splashShown = true;
    return shownBefore;
}

// Coins

void ZTKCore::AddMoney(int n) {
    m_money += n;
    m_runCoins += n;
}

void ZTKCore::SaveMonetsCount() {
    m_settings->SetMoneyCount(m_money);
}

const char* ZTKCore::GetMoneyCountAsString() {
    m_moneyText.clear();
    AddIntToString(m_money, m_moneyText);
    return m_moneyText.c_str();
}

void ZTKCore::AddIntToString(int n, std::string& s) {
    s += std::to_string(n);
}

void ZTKCore::Add100000CoinsForTest() {
    m_money += 100000;
    SaveMonetsCount();
}

float ZTKCore::GetAirTimes() {
    return std::trunc(m_airTimes);
}

// Progress forwarded to the store

void ZTKCore::SetNewBestDistanceForWorld(int world, int distance) {
    m_settings->SetNewBestDistanceForWorld(distance, world);
}

int ZTKCore::GetBestDistanceForWorld(int world) {
    return m_settings->GetBestDistanceForWorld(world);
}

void ZTKCore::SetNewLevelForWorld(int world, int level) {
    m_settings->SetNewLevelForWorld(level, world);
}

int ZTKCore::GetLevelForWorld(int world) {
    return m_settings->GetLevelForWorld(world);
}

void ZTKCore::SetNumberOfCar(int n) {
    m_carNumber = n;
    m_settings->SetCarNumber(n);
}

void ZTKCore::SetNumberOfCar(ZTKCarNumber n) {
    SetNumberOfCar(static_cast<int>(n));
}

void ZTKCore::SetNumberOfWorld(int n) {
    m_worldNumber = n;
    m_settings->SetWorldNumber(n);
}

void ZTKCore::SetNumberOfWorld(ZTKWorldNumber n) {
    SetNumberOfWorld(static_cast<int>(n));
}

int ZTKCore::GetUpdAwdLevel() {
    int level = 0;
    m_settings->GetUpdAwdLevel(level, m_carNumber);
    return level;
}

int ZTKCore::GetUpdTiresLevel() {
    int level = 0;
    m_settings->GetUpdTiresLevel(level, m_carNumber);
    return level;
}

int ZTKCore::GetUpdSuspensionLevel() {
    int level = 0;
    m_settings->GetUpdSuspensionLevel(level, m_carNumber);
    return level;
}

int ZTKCore::GetUpdEngineLevel() {
    int level = 0;
    m_settings->GetUpdEngineLevel(level, m_carNumber);
    return level;
}

// Prices, purchases and the level table

void ZTKCore::BuildPriceTable() {
    const int carPrices[] = {0, 50000, 65000, 75000};
    const int worldPrices[] = {0, 250000, 300000, 350000};
    for (int level = 1; level <= 4; ++level) {
        m_prices[kPurchaseCar][level] = carPrices[level - 1];
        m_prices[kPurchaseWorld][level] = worldPrices[level - 1];
    }
    for (int type = kPurchaseAwd; type <= kPurchaseEngine; ++type) {
        for (int level = 1; level <= 10; ++level) m_prices[type][level] = kUpgradePrices[level - 1];
    }
}

void ZTKCore::BuildLevelTable() {
    int level = 1;
    for (int metres : kLevelDistances) m_levelDistances[level++] = metres;
}

int ZTKCore::GetCostValue(int type, int level) {
    auto byType = m_prices.find(type);
    if (byType == m_prices.end()) return -1;
    auto byLevel = byType->second.find(level);
    if (byLevel == byType->second.end()) return -1;
    return byLevel->second;
}

bool ZTKCore::GetIsOpened(int type, int n) {
    switch (type) {
        case kPurchaseCar:
            return m_settings->GetCarIsOpened(n);
        case kPurchaseWorld:
            return m_settings->GetWorldIsOpened(n);
        case kPurchaseAwd:
            return m_settings->GetUpdAwdIsOpened(n, m_carNumber);
        case kPurchaseTires:
            return m_settings->GetUpdTiresIsOpened(n, m_carNumber);
        case kPurchaseSuspension:
            return m_settings->GetUpdSuspensionIsOpened(n, m_carNumber);
        case kPurchaseEngine:
            return m_settings->GetUpdEngineIsOpened(n, m_carNumber);
        default:
            return false;
    }
}

bool ZTKCore::GetIsPurchase(int type, int level) {
    if (type == kPurchaseWorld) return false;
    return m_money >= GetCostValue(type, level);
}

void ZTKCore::PurchaseProcessViaGameCoins(int type, int level) {
    if (GetIsOpened(type, level)) return;
    if (!GetIsPurchase(type, level)) return;
    const int cost = GetCostValue(type, level);
    // Something without a price is not for sale; paying -1 would add a coin.
    if (cost < 0) return;
    m_money -= cost;
    m_settings->SetMoneyCount(m_money);
    switch (type) {
        case kPurchaseCar:
            m_settings->SetCarNumber(level);
            break;
        case kPurchaseWorld:
            m_settings->SetWorldNumber(level);
            break;
        case kPurchaseAwd:
            m_settings->SetUpdAwdLevel(level, m_carNumber);
            break;
        case kPurchaseTires:
            m_settings->SetUpdTiresLevel(level, m_carNumber);
            break;
        case kPurchaseSuspension:
            m_settings->SetUpdSuspensionLevel(level, m_carNumber);
            break;
        case kPurchaseEngine:
            m_settings->SetUpdEngineLevel(level, m_carNumber);
            break;
        default:
            break;
    }
}

void ZTKCore::SetUpdAwdLevel(int level) {
    m_settings->SetUpdAwdLevel(level, m_carNumber);
}
void ZTKCore::SetUpdTiresLevel(int level) {
    m_settings->SetUpdTiresLevel(level, m_carNumber);
}
void ZTKCore::SetUpdSuspensionLevel(int level) {
    m_settings->SetUpdSuspensionLevel(level, m_carNumber);
}
void ZTKCore::SetUpdEngineLevel(int level) {
    m_settings->SetUpdEngineLevel(level, m_carNumber);
}

int ZTKCore::GetDistanceForNextLevel(int level) {
    auto found = m_levelDistances.find(level);
    return found == m_levelDistances.end() ? kDistanceBeyondTable : found->second;
}

void ZTKCore::OpenURLForMore() {}

// Terrain

void ZTKCore::GenerateLandscape() {
    m_landscape->ClearLandscape();
    m_landscape->ReadLandscapeFromFile(299.0f * m_designWidth);
}

std::vector<b2Vec2>& ZTKCore::GetLandscapeVector() {
    return m_landscape->GetLanscapeVector();
}

std::vector<int>& ZTKCore::GetYbyXVector() {
    return m_landscape->GetYbyXVector();
}

// Sounds, music and motor noise

namespace {

const char* const kEffectFiles[] = {
    "sound/canister.wav",  "sound/monet.wav",    "sound/motor_start.wav", "sound/motor_stop.wav",
    "sound/monets_1.mp3",  "sound/monets_2.wav", "sound/menu.wav",        "sound/flip.wav",
    "sound/back_flip.mp3", "sound/level.mp3",    "sound/crunch.wav",      "sound/air_times.wav",
};
const char* const kMusicFile = "sound/bg.wav";

SimpleAudioEngine* Audio() {
    return SimpleAudioEngine::sharedEngine();
}

std::string FullPath(const char* name) {
    return cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
}

unsigned int StartLoop(const char* name) {
    return Audio()->playEffect(FullPath(name).c_str(), true);
}

void StopLoop(unsigned int& id) {
    if (id != 0) Audio()->stopEffect(id);
    id = 0;
}

}  // namespace

void ZTKCore::PlaySound(ZTKSound s) {
    if (!m_soundOn) return;
    if (s == ZTKSoundCanister) StopMotorNoise();
    if (s < ZTKSoundCanister || s > ZTKSoundAirTimes) return;
    Audio()->playEffect(FullPath(kEffectFiles[s - 1]).c_str(), false);
}

void ZTKCore::PlayMotorNoise(float rpm) {
    if (!m_soundOn) return;
    if (rpm > 3500 && m_motorSound3 == 0) m_motorSound3 = StartLoop(GetFileNameMotorSound3());
    if (rpm > 1800 && m_motorSound2 == 0) m_motorSound2 = StartLoop(GetFileNameMotorSound2());
    if (rpm > 500 && m_motorSound1 == 0) m_motorSound1 = StartLoop(GetFileNameMotorSound1());
    if (rpm < 3500) StopLoop(m_motorSound3);
    if (rpm < 1800) StopLoop(m_motorSound2);
    if (rpm < 500) StopLoop(m_motorSound1);
}

void ZTKCore::StopMotorNoise() {
    StopLoop(m_motorSound1);
    StopLoop(m_motorSound2);
    StopLoop(m_motorSound3);
}

void ZTKCore::PlayBGMusic() {
    if (!m_soundOn || !m_musicOn || Audio()->isBackgroundMusicPlaying()) return;
    Audio()->playBackgroundMusic(FullPath(kMusicFile).c_str(), true);
}

void ZTKCore::StopBGMusic() {
    Audio()->stopBackgroundMusic(false);
}

void ZTKCore::StopAllSound() {
    StopMotorNoise();
    Audio()->stopBackgroundMusic(false);
    Audio()->stopAllEffects();
}

void ZTKCore::SetSoundStatus(bool on) {
    m_soundOn = on;
    if (!on) {
        Audio()->stopAllEffects();
        Audio()->stopBackgroundMusic(false);
    }
    m_settings->SetSoundStatus(on);
}

bool ZTKCore::GetSoundStatus() {
    bool on = true;
    m_settings->GetSoundStatus(on);
    return on;
}

void ZTKCore::SetMusicStatus(bool on) {
    m_musicOn = on;
    if (!on) Audio()->stopBackgroundMusic(false);
    m_settings->SetMusicStatus(on);
}

bool ZTKCore::GetMusicStatus() {
    bool on = true;
    m_settings->GetMusicStatus(on);
    return on;
}

void ZTKCore::PreloadSound() {
    const char* const files[] = {
        "sound/canister.wav",
        "sound/monet.wav",
        "sound/motor_start.wav",
        "sound/motor_stop.wav",
        "sound/monets_1.mp3",
        "sound/monets_2.wav",
        "sound/menu.wav",
        "sound/motor_1_jeep.wav",
        "sound/motor_2_jeep.wav",
        "sound/motor_3_jeep.wav",
        "sound/motor_1_armored.wav",
        "sound/motor_2_armored.wav",
        "sound/motor_3_armored.wav",
        "sound/motor_1_safari.wav",
        "sound/motor_2_safari.wav",
        "sound/motor_3_safari.wav",
        "sound/motor_1_sport.wav",
        "sound/motor_2_sport.wav",
        "sound/motor_3_sport.wav",
        kMusicFile,
        "sound/flip.wav",
        "sound/back_flip.mp3",
        "sound/level.mp3",
        "sound/crunch.wav",
        "sound/air_times.wav",
    };
    for (const char* file : files) {
        if (file == kMusicFile) {
            Audio()->preloadBackgroundMusic(FullPath(file).c_str());
        } else {
            Audio()->preloadEffect(FullPath(file).c_str());
        }
    }
}

// Asset names

namespace {

const char* const kNoPicture = "";

const char* ByCar(int car, const char* car1, const char* car2, const char* car3, const char* car4) {
    switch (car) {
        case ZTKCarJeep:
            return car1;
        case ZTKCarArmored:
            return car2;
        case ZTKCarSafari:
            return car3;
        case ZTKCarGhostRider:
            return car4;
        default:
            return kNoPicture;
    }
}

// Only the first world has pictures.
const char* InFirstWorld(int world, const char* name) {
    return world == ZTKWorldGreen ? name : kNoPicture;
}

CCRect InFirstWorld(int world, float x, float y, float w, float h) {
    return world == ZTKWorldGreen ? CCRect(x, y, w, h) : CCRect(0, 0, 0, 0);
}

}  // namespace

const char* ZTKCore::GetFileNameBG() {
    return InFirstWorld(m_worldNumber, "img/w1_bg.png");
}
const char* ZTKCore::GetFileNameBG2() {
    return InFirstWorld(m_worldNumber, "img/w1_bg2.png");
}
const char* ZTKCore::GetFileNameBG3() {
    return InFirstWorld(m_worldNumber, "img/w1_bg3.png");
}
const char* ZTKCore::GetGroundTextureFileName() {
    return InFirstWorld(m_worldNumber, "img/w1_ground_texture.png");
}
const char* ZTKCore::GetFileNameLeftLimiter() {
    return InFirstWorld(m_worldNumber, "img/w1_limiter_left.png");
}
const char* ZTKCore::GetFileNameRightLimiter() {
    return InFirstWorld(m_worldNumber, "img/w1_limiter_right.png");
}
const char* ZTKCore::GetFileNameClouds() {
    return InFirstWorld(m_worldNumber, "img/w1_clouds.png");
}
const char* ZTKCore::GetFileNameTrees() {
    return InFirstWorld(m_worldNumber, "img/w1_trees.png");
}
const char* ZTKCore::GetFileNameMonets() {
    return InFirstWorld(m_worldNumber, "img/monets.png");
}
float ZTKCore::GetGrassHeight() {
    return m_worldNumber == ZTKWorldGreen ? 66.0f : 10.0f;
}

CCRect ZTKCore::GetMonets25Rect() {
    return InFirstWorld(m_worldNumber, 0, 0, 50, 50);
}
CCRect ZTKCore::GetMonets50Rect() {
    return InFirstWorld(m_worldNumber, 50, 0, 50, 50);
}
CCRect ZTKCore::GetMonets75Rect() {
    return InFirstWorld(m_worldNumber, 100, 0, 50, 50);
}
CCRect ZTKCore::GetMonets100Rect() {
    return InFirstWorld(m_worldNumber, 150, 0, 50, 50);
}
CCRect ZTKCore::GetMonets250Rect() {
    return InFirstWorld(m_worldNumber, 200, 0, 50, 50);
}
CCRect ZTKCore::GetTree1Rect() {
    return InFirstWorld(m_worldNumber, 0, 0, 145, 244);
}
CCRect ZTKCore::GetTree2Rect() {
    return InFirstWorld(m_worldNumber, 146, 0, 119, 207);
}
CCRect ZTKCore::GetTree3Rect() {
    return InFirstWorld(m_worldNumber, 266, 0, 210, 237);
}
CCRect ZTKCore::GetTree4Rect() {
    return InFirstWorld(m_worldNumber, 476, 0, 180, 208);
}
CCRect ZTKCore::GetCloud1Rect() {
    return InFirstWorld(m_worldNumber, 0, 0, 200, 85);
}
CCRect ZTKCore::GetCloud2Rect() {
    return InFirstWorld(m_worldNumber, 200, 0, 155, 73);
}
CCRect ZTKCore::GetCloud3Rect() {
    return InFirstWorld(m_worldNumber, 355, 0, 125, 61);
}
CCRect ZTKCore::GetFog1Rect() {
    return InFirstWorld(m_worldNumber, 0, 85, 480, 85);
}
CCRect ZTKCore::GetFog2Rect() {
    return InFirstWorld(m_worldNumber, 0, 170, 480, 81);
}

const char* ZTKCore::GetFileNameCarBody() {
    return ByCar(m_carNumber, "img/car1_car.png", "img/car2_car.png", "img/car3_car.png",
                 "img/car4_car.png");
}
const char* ZTKCore::GetFileNameWheelFront() {
    return ByCar(m_carNumber, "img/car1_wheel_1.png", "img/car2_wheel_1.png",
                 "img/car3_wheel_1.png", "img/car4_wheel_1.png");
}
const char* ZTKCore::GetFileNameWheelBack() {
    return ByCar(m_carNumber, "img/car1_wheel_1.png", "img/car2_wheel_1.png",
                 "img/car3_wheel_1.png", "img/car4_wheel_2.png");
}
bool ZTKCore::GetIsWheelOverBodyOfCar() {
    return m_carNumber == ZTKCarGhostRider;
}
const char* ZTKCore::GetFileNameManBody() {
    return "img/car1_man_1_body.png";
}
const char* ZTKCore::GetFileNameManHead() {
    return "img/car1_man_1_head.png";
}
const char* ZTKCore::GetFileNameMotorSound1() {
    return ByCar(m_carNumber, "sound/motor_1_jeep.wav", "sound/motor_1_armored.wav",
                 "sound/motor_1_safari.wav", "sound/motor_1_sport.wav");
}
const char* ZTKCore::GetFileNameMotorSound2() {
    return ByCar(m_carNumber, "sound/motor_2_jeep.wav", "sound/motor_2_armored.wav",
                 "sound/motor_2_safari.wav", "sound/motor_2_sport.wav");
}
const char* ZTKCore::GetFileNameMotorSound3() {
    return ByCar(m_carNumber, "sound/motor_3_jeep.wav", "sound/motor_3_armored.wav",
                 "sound/motor_3_safari.wav", "sound/motor_3_sport.wav");
}

// Physics world, track streaming and the car of a run

namespace track {

const float kMetresPerPixel = 0.03125f;
const int16 kRoadGroup = -2;
const int16 kWallGroup = -3;

b2Body* CreateBody(b2World* world, b2BodyType type, b2Vec2 position) {
    b2BodyDef def;
    def.type = type;
    def.position = position;
    return world->CreateBody(&def);
}

void AddFixture(b2Body* body, const b2Shape& shape, float friction, bool sensor, int16 group,
                int tag) {
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = friction;
    def.restitution = 0;
    def.density = 0;
    def.isSensor = sensor;
    def.filter.groupIndex = group;
    SetFixtureTag(def, tag);
    body->CreateFixture(&def);
}

b2Body* CreateWall(b2World* world, float x, float designHeight) {
    b2Body* wall = CreateBody(world, b2_staticBody, b2Vec2(x, designHeight / 32 / 2));
    b2PolygonShape box;
    box.SetAsBox(0, 2 * designHeight / 32);
    AddFixture(wall, box, 0.2f, false, kWallGroup, FixtureTag::kWall);
    return wall;
}

// Ground height in metres under an x in metres.
float GroundAt(const std::vector<int>& heights, float x) {
    return GroundHeightAt(heights, x * 32) / 32.0f;
}

// Box2D stops the program on a polygon whose corners coincide or lie on one
// line, which a track with a level stretch at height 0 or a step back gives.
bool IsSolidTriangle(const b2Vec2 (&corners)[3]) {
    const float slop2 = b2_linearSlop * b2_linearSlop;
    for (int i = 0; i < 3; ++i)
        if (!(b2DistanceSquared(corners[i], corners[(i + 1) % 3]) > slop2)) return false;
    return std::fabs(b2Cross(corners[1] - corners[0], corners[2] - corners[0])) > slop2;
}

int CoinValue(int draw) {
    switch (draw) {
        case 2:
            return 50;
        case 3:
            return 75;
        case 4:
            return 100;
        case 5:
            return 250;
        default:
            return 25;
    }
}

// Where a car's wheels sit on its body and how deep its driver is seated.
struct CarLayout {
    double frontX;
    double backX;
    double wheelDivisor;
    double seatDropOfBodyHeight;
    double seatRaise;
};

bool HasLayout(int car) {
    return car == ZTKCarJeep || car == ZTKCarArmored || car == ZTKCarGhostRider;
}

CarLayout LayoutOf(int car) {
    switch (car) {
        case ZTKCarArmored:
            return {0.53, 0.53, 1.6, 1 / 2.5, 0};
        case ZTKCarGhostRider:
            return {0.7, 0.7, 1.8, 1 / 2.0, 10};
        default:
            return {0.57, 0.53, 1.4, 0, 0};
    }
}

}  // namespace track

void ZTKCore::ReInitWorld() {
    InitWorld();
}

void ZTKCore::InitWorld() {
    if (m_world) {
        for (b2Joint* joint = m_world->GetJointList(); joint;) {
            b2Joint* next = joint->GetNext();
            m_world->DestroyJoint(joint);
            joint = next;
        }
        for (b2Body* body = m_world->GetBodyList(); body;) {
            b2Body* next = body->GetNext();
            m_world->DestroyBody(body);
            body = next;
        }
        delete m_world;
        m_world = nullptr;
        if (m_car) {
            delete m_car;
            m_car = nullptr;
        }
        std::fill(std::begin(m_coinBodies), std::end(m_coinBodies), nullptr);
        m_roadBody = nullptr;
        m_leftWallBody = nullptr;
        m_rightWallBody = nullptr;
        m_canisterBody = nullptr;
        m_leftWallStartX = 0;
        m_roadLength = 0;
        m_lastCanisterX = 0;
        m_nextCoinRowX = 0;
        m_moneyText.clear();
        m_runCoins = 0;
        m_runDistance = 0;
        m_airTimes = 0;
        m_flips = 0;
        m_backFlips = 0;
        m_neckFlips = 0;
        StopMotorNoise();
    }
    m_world = new b2World(b2Vec2(0, -13));
    m_world->SetAllowSleeping(true);
    m_world->SetContinuousPhysics(true);
}

void ZTKCore::DoStep(float dt) {
    if (!m_world || m_paused) return;
    if (!m_car) {
        InitCar();
        InitPhysicRoad();
        InitCanister();
        InitMoney();
    }
    float step = std::min(dt, m_timeStep);
    if (m_fullStepAfterPause) {
        step = m_timeStep;
        m_fullStepAfterPause = false;
    }
    m_world->Step(step, 8, 6);
}

void ZTKCore::AddSegmentToPhysicRoad(b2Vec2 a, b2Vec2 b) {
    // Counter-clockwise with the segment as the upper edge; the left end lands
    // at vertex 1, which the road cutting reads.
    const b2Vec2 points[3] = {b, a, b2Vec2((a.x + b.x) / 2, std::min(a.y, b.y) / 2)};
    if (!track::IsSolidTriangle(points)) return;  // a gap in the road, not a crash
    b2PolygonShape triangle;
    triangle.Set(points, 3);
    track::AddFixture(m_roadBody, triangle, 1.0f, false, track::kRoadGroup, FixtureTag::kRoad);
    m_roadLength += b.x - a.x;
}

void ZTKCore::InitPhysicRoad() {
    m_roadBody = track::CreateBody(m_world, b2_staticBody, b2Vec2(0, 0));
    const std::vector<b2Vec2>& points = GetLandscapeVector();
    const float reach = 2.5f * m_designWidth;
    for (size_t i = 1; i < points.size() && points[i].x <= reach; ++i)
        AddSegmentToPhysicRoad(track::kMetresPerPixel * points[i - 1],
                               track::kMetresPerPixel * points[i]);
    m_leftWallBody = track::CreateWall(m_world, m_leftWallStartX, m_designHeight);
    m_rightWallBody =
        track::CreateWall(m_world, 297 * m_designWidth / 32 - 1.0f / 64, m_designHeight);
}

void ZTKCore::SetPhysicsRoadX0(float x) {
    if (!m_roadBody) return;  // no run's bodies before its first step
    const float cut = std::max(0.0f, x - 1.5f * m_designHeight) / 32;
    const float far = (x + 2.5f * m_designWidth) / 32;

    // Newest fixture first, so this walks the road from its right end.
    float lastX = 0;
    bool wallMoved = false;
    for (b2Fixture* fixture = m_roadBody->GetFixtureList(); fixture;) {
        b2Fixture* next = fixture->GetNext();
        const b2PolygonShape& shape = *static_cast<b2PolygonShape*>(fixture->GetShape());
        const float ax = GetPolygonVertex(shape, 1).x;
        if (ax >= cut) {
            if (lastX == 0) lastX = ax;
        } else {
            if (!wallMoved) {
                m_leftWallBody->SetTransform(b2Vec2(ax, m_leftWallBody->GetPosition().y), 0);
                wallMoved = true;
            }
            m_roadBody->DestroyFixture(fixture);
        }
        fixture = next;
    }

    const std::vector<b2Vec2>& points = GetLandscapeVector();
    for (size_t i = 1; i < points.size(); ++i) {
        const float start = points[i - 1].x / 32;
        if (lastX < start && start <= far)
            AddSegmentToPhysicRoad(track::kMetresPerPixel * points[i - 1],
                                   track::kMetresPerPixel * points[i]);
    }

    CanisterSetter();
    MoneySetter();
}

void ZTKCore::InitCanister() {
    ZTKWorldScene* scene = GetMainWorldScene();
    if (!scene) return;
    m_canisterBody = track::CreateBody(m_world, b2_kinematicBody, b2Vec2(0, 0));
    b2PolygonShape box;
    box.SetAsBox(scene->GetCanisterW() * track::kMetresPerPixel * 0.5f,
                 scene->GetCanisterH() * track::kMetresPerPixel * 0.5f);
    track::AddFixture(m_canisterBody, box, 0.2f, true, 0, FixtureTag::kCanister);
}

void ZTKCore::CanisterSetter() {
    if (!m_canisterBody) return;
    if (m_roadLength - m_lastCanisterX > 225) {
        m_lastCanisterX = m_roadLength;
        SetBodyActive(m_canisterBody, true);
        const float y = track::GroundAt(GetYbyXVector(), m_roadLength) + 3.125f;
        m_canisterBody->SetTransform(b2Vec2(m_roadLength, y), 0);
    }
}

bool ZTKCore::IsCanisterAndCarContact() {
    return FixtureTag::FirstContactIs(m_canisterBody, FixtureTag::kCar, FixtureTag::kCanister);
}

bool ZTKCore::CanisterIsActive() {
    return IsBodyActive(m_canisterBody);
}
void ZTKCore::CanisterDisable() {
    SetBodyActive(m_canisterBody, false);
}
float ZTKCore::GetCanisterPosX() {
    return m_canisterBody->GetPosition().x;
}
float ZTKCore::GetCanisterPosY() {
    return m_canisterBody->GetPosition().y;
}
float ZTKCore::GetCanisterAngle() {
    return m_canisterBody->GetAngle();
}

void ZTKCore::InitMoney() {
    b2CircleShape circle;
    circle.m_radius = GetMonetsRadius() * track::kMetresPerPixel;
    for (b2Body*& coin : m_coinBodies) {
        if (coin) continue;
        coin = track::CreateBody(m_world, b2_kinematicBody, b2Vec2(0, 0));
        track::AddFixture(coin, circle, 0.2f, true, 0, FixtureTag::kCoinMark);
        SetBodyActive(coin, false);
    }
}

int ZTKCore::Random(int a, int b) {
    int r = rand();
    while (r > b) r = r / b;
    while (r < a) r = r + a;
    return r;
}

void ZTKCore::MoneySetter() {
    if (m_nextCoinRowX != 0 && m_nextCoinRowX >= m_roadLength) return;
    for (b2Body* coin : m_coinBodies)
        if (coin) SetBodyActive(coin, false);

    const int gap = Random(static_cast<int>(m_designWidth), static_cast<int>(2 * m_designWidth));
    if (m_roadLength - m_nextCoinRowX <= static_cast<float>(static_cast<int>(gap * 0.03125)))
        return;

    const int count = Random(10, 25);
    const float radius = GetMonetsRadius();
    for (int j = 0; j < count; ++j) {
        b2Body* coin = m_coinBodies[j];
        if (!coin) continue;
        const float x = m_roadLength + 6 * j * radius * track::kMetresPerPixel;
        m_nextCoinRowX = x + 4 * m_designWidth / 32;
        const float y = track::GroundAt(GetYbyXVector(), x) + 2.5f;
        SetBodyActive(coin, true);
        coin->SetTransform(b2Vec2(x, y), 0);
        int draw = Random(1, 4);
        if (m_runDistance > 300) draw = Random(3, 5);
        SetFixtureTag(coin->GetFixtureList(),
                      (j << 16) | FixtureTag::kCoinMark | track::CoinValue(draw));
    }
}

bool ZTKCore::GetMonetAndCarContact(unsigned int i) {
    b2Body* coin = m_coinBodies[i];
    if (!coin || !IsBodyActive(coin)) return false;
    for (b2ContactEdge* edge = coin->GetContactList(); edge; edge = edge->next) {
        if (GetFixtureTag(edge->contact->GetFixtureA()) == FixtureTag::kCar &&
            FixtureTag::IsCoin(GetFixtureTag(edge->contact->GetFixtureB()))) {
            AddMoney(GetMonetNominal(i));
            SetBodyActive(coin, false);
            return true;
        }
    }
    return false;
}

bool ZTKCore::GetMonetIsActive(unsigned int i) {
    return IsBodyActive(m_coinBodies[i]);
}

unsigned char ZTKCore::GetMonetNominal(unsigned int i) {
    return static_cast<unsigned char>(GetFixtureTag(m_coinBodies[i]->GetFixtureList()) & 0xFF);
}

float ZTKCore::GetMonetX(unsigned int i) {
    return m_coinBodies[i]->GetPosition().x;
}
float ZTKCore::GetMonetY(unsigned int i) {
    return m_coinBodies[i]->GetPosition().y;
}
float ZTKCore::GetMonetsRadius() {
    return m_worldNumber == ZTKWorldGreen ? 25.0f : 0.0f;
}
float ZTKCore::GetLeftBorderOfRightLimiter() {
    return m_rightWallBody->GetPosition().x;
}
float ZTKCore::GetRightBorderOfLeftLimiter() {
    return m_leftWallBody->GetPosition().x;
}

void ZTKCore::InitCar() {
    if (m_car) {
        m_car->Destroy();
        delete m_car;
        m_car = nullptr;
    }
    ZTKWorldScene* scene = GetMainWorldScene();
    if (m_sceneType != ZTKSceneWorld || !scene) return;

    m_car = new Car(m_world);
    const double W = m_designWidth, H = m_designHeight;
    const double FW = scene->GetFrontWheelW(), BW = scene->GetBackWheelW();
    const double CW = scene->GetCarBodyW(), CH = scene->GetCarBodyH();
    const double MBW = scene->GetManBodyW(), MBH = scene->GetManBodyH();
    const double MHW = scene->GetManHeadW(), MHH = scene->GetManHeadH();
    const bool placed = track::HasLayout(m_carNumber);
    const track::CarLayout layout = track::LayoutOf(m_carNumber);
    const double seat = -MBH * layout.seatDropOfBodyHeight + layout.seatRaise;
    auto f = [placed](double value) { return placed ? static_cast<float>(value) : 0.0f; };
    m_car->InitCar(static_cast<float>(FW / 2), f(W / 2 + layout.frontX * CW / 2),
                   f(H - CH / 2 - FW / layout.wheelDivisor), static_cast<float>(BW / 2),
                   f(W / 2 - layout.backX * CW / 2), f(H - CH / 2 - BW / layout.wheelDivisor),
                   static_cast<float>(CW), static_cast<float>(CH), static_cast<float>(W / 2),
                   static_cast<float>(H - BW / 2), static_cast<float>(W / 2 - MBW / 8),
                   f(H - MBH / 5 + seat), f(MBW), f(MBH), static_cast<float>(W / 2 - MBW / 2.5),
                   f(H + MHH / 12 + seat), f(MHW), f(MHH));
    m_leftWallStartX = static_cast<float>(scene->GetLimiterW() * 0.03125 * 0.25);
}
