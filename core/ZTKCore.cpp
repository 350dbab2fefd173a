// ZTKCore: construction, sizes and start-up, scenes, pause, coins and run
// statistics, progress forwarded to the store, prices and purchases.

#include "ZTKCore.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCScene.h"
#include "Car.h"
#include "GUIBase.h"
#include "LandscapeManager.h"
#include "SaturatingAdd.h"
#include "SimpleAudioEngine.h"
#include "ZTKMainMenu.h"
#include "ZTKSettings.h"
#include "ZTKWorldScene.h"

using cocos2d::CCDirector;
using cocos2d::CCEGLView;

// Null here; nothing in this file sets it.
ZTKCore* g_ZTKCore = nullptr;

namespace {

// Metres to reach each level, in order; BuildLevelTable files entry i under level i + 1, so level
// 2 needs 640.
const int kLevelDistances[kLastWorldLevel] = {
    345,  640,  870,  995,  1175, 1370, 1735, 2290, 2560, 2695, 2855, 3020, 3120, 3360,
    3550, 3850, 4108, 4345, 4563, 4940, 5115, 5292, 5550, 5680, 5980, 6177, 6340, 6475};

// Entry level - 1 is the coin price of that upgrade level: level 1 costs 0, level 3 costs 4500.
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
      m_roadBuiltToX(0),
      m_roadInXOrder(false),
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
    // Seeded with the current second, so two cores made within the same second draw the same
    // numbers.
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    m_landscape = new LandscapeManager();
    m_timeStep = 1.0f / 60.0f;
    m_settings = new ZTKSettings();
    // Refresh runs before the getters below, which take the stored money, sound, music, car and
    // world into the members.
    m_settings->Refresh();
    m_settings->GetMoneyCount(m_money);
    m_settings->GetSoundStatus(m_soundOn);
    m_settings->GetMusicStatus(m_musicOn);
    m_settings->GetCarNumber(m_carNumber);
    m_settings->GetWorldNumber(m_worldNumber);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->end();
    // Both tables are filled once here; GetCostValue and GetDistanceForNextLevel only read them.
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
    // The balance is written while m_settings still exists; placing this after the delete would
    // use a freed store.
    m_settings->SetMoneyCount(m_money);
    delete m_settings;
    m_settings = nullptr;
}

// Sizes

void ZTKCore::SetOriginalSizeScene(float w, float h) {
    m_designWidth = w;
    m_designHeight = h;
    // Derived once per design size: 1000 by 600 gives halves of 500 and 300 and a quarter height
    // of 150.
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
    // Written as !(x > 0) so that NaN fails too; until all four sizes are positive, the scale
    // values keep what they had, 0 at first.
    if (!(m_designWidth > 0) || !(m_designHeight > 0) || !(m_displayWidth > 0) ||
        !(m_displayHeight > 0)) {
        return;
    }
    m_scaleX = m_displayWidth / m_designWidth;
    m_scaleY = m_displayHeight / m_designHeight;
    // m_scale takes the smaller ratio: a 1920 by 1080 display over a 1000 by 600 design gives 1.92
    // and 1.8, so 1.8.
    m_scale = m_scaleX < m_scaleY ? m_scaleX : m_scaleY;
}

void ZTKCore::Init() {
    CCDirector* director = CCDirector::sharedDirector();
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    director->setOpenGLView(view);
    const cocos2d::CCSize frame = view->getFrameSize();
    // If no display size is stored yet, the scale step inside this call returns early; it is
    // worked out again below from the frame size.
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
    // Only a running race is paused on going to the background; other scenes are left as they are.
    if (m_sceneType != ZTKSceneWorld) return;
    if (ZTKWorldScene* race = GetMainWorldScene()) race->OnClickMenuPause(nullptr);
}

void ZTKCore::ApplicationWillEnterForeground() {
    if (ZTKWorldScene* race = GetMainWorldScene()) race->ApplicationWillEnterForeground();
}

// Scenes

void ZTKCore::GoToScene(ZTKSceneType type) {
    // Relies on the enum's order: only values from ZTKSceneMainMenu to ZTKSceneGarageUpgrades
    // build a scene, and any of them not named below gets GUIBase(true).
    if (type < ZTKSceneMainMenu || type > ZTKSceneGarageUpgrades) return;
    cocos2d::CCScene* scene = cocos2d::CCScene::create();
    // Cleared first so that, while the new layer is being built, GetMainWorldScene finds no race.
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
    // Autoreleased so that the scene, which holds it once added, keeps it alive; m_layer is a
    // plain pointer that does not own it.
    layer->autorelease();
    scene->addChild(layer);
    // The director takes runWithScene for the first scene and replaceScene for each later one;
    // ZTKSceneNone marks that no scene has run yet.
    if (m_sceneType == ZTKSceneNone) {
        CCDirector::sharedDirector()->runWithScene(scene);
    } else {
        CCDirector::sharedDirector()->replaceScene(scene);
    }
    m_sceneType = type;
}

ZTKWorldScene* ZTKCore::GetMainWorldScene() {
    // Null unless the current layer is a race scene.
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
    // Set on every pause; nothing in this file clears it.
    m_fullStepAfterPause = true;
    m_paused = true;
    CCDirector::sharedDirector()->pause();
    // Coins are written to the store on pause, resume and exit, so a process killed while paused
    // keeps its balance.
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
    // Returns whether the splash was already shown: the first call gets false and every later call
    // true.
    const bool shownBefore = m_splashShown;
    m_splashShown = true;
    return shownBefore;
}

// Coins

void ZTKCore::AddMoney(int n) {
    // Both the balance and the run's takings stop at the int limits instead of wrapping; a
    // negative n pulls them toward INT_MIN the same way.
    m_money = SaturatingAdd(m_money, n);
    m_runCoins = SaturatingAdd(m_runCoins, n);
}

void ZTKCore::SaveMonetsCount() {
    m_settings->SetMoneyCount(m_money);
}

const char* ZTKCore::GetMoneyCountAsString() {
    // Rebuilt on each call; the returned pointer points into m_moneyText and is overwritten by the
    // next call.
    m_moneyText.clear();
    AddIntToString(m_money, m_moneyText);
    return m_moneyText.c_str();
}

void ZTKCore::AddIntToString(int n, std::string& s) {
    s += std::to_string(n);
}

void ZTKCore::Add100000CoinsForTest() {
    m_money = SaturatingAdd(m_money, 100000);
    SaveMonetsCount();
}

float ZTKCore::GetAirTimes() {
    // Drops the fraction toward zero: 3.7 gives 3.
    return std::trunc(m_airTimes);
}

// Progress forwarded to the store

void ZTKCore::SetNewBestDistanceForWorld(int world, int distance) {
    // The store takes the distance first and the world second, the reverse of this method's order.
    m_settings->SetNewBestDistanceForWorld(distance, world);
}

int ZTKCore::GetBestDistanceForWorld(int world) {
    return m_settings->GetBestDistanceForWorld(world);
}

void ZTKCore::SetNewLevelForWorld(int world, int level) {
    // The same reversed order: level first, world second.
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
    // Starts at 0, which is what comes back unless the store writes a level for the current car.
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
    // Level n of a car or a world costs entry n - 1, so the first of each is free and car 2 costs
    // 50000.
    const int carPrices[] = {0, 50000, 65000, 75000};
    const int worldPrices[] = {0, 250000, 300000, 350000};
    for (int level = 1; level <= 4; ++level) {
        m_prices[ZTKPurchaseCar][level] = carPrices[level - 1];
        m_prices[ZTKPurchaseWorld][level] = worldPrices[level - 1];
    }
    // Walks the enum from ZTKPurchaseAwd to ZTKPurchaseEngine, so every kind between them gets the
    // same upgrade prices.
    for (int type = ZTKPurchaseAwd; type <= ZTKPurchaseEngine; ++type) {
        for (int level = 1; level <= kLastUpgradeLevel; ++level) {
            m_prices[type][level] = kUpgradePrices[level - 1];
        }
    }
}

void ZTKCore::BuildLevelTable() {
    int level = 1;
    for (int metres : kLevelDistances) m_levelDistances[level++] = metres;
}

int ZTKCore::GetCostValue(int type, int level) {
    auto byType = m_prices.find(type);
    // -1 marks a type or level with no price.
    if (byType == m_prices.end()) return -1;
    auto byLevel = byType->second.find(level);
    if (byLevel == byType->second.end()) return -1;
    return byLevel->second;
}

bool ZTKCore::GetIsOpened(int type, int n) {
    switch (type) {
        case ZTKPurchaseCar:
            return m_settings->GetCarIsOpened(n);
        case ZTKPurchaseWorld:
            return m_settings->GetWorldIsOpened(n);
        case ZTKPurchaseAwd:
            return m_settings->GetUpdAwdIsOpened(n, m_carNumber);
        case ZTKPurchaseTires:
            return m_settings->GetUpdTiresIsOpened(n, m_carNumber);
        case ZTKPurchaseSuspension:
            return m_settings->GetUpdSuspensionIsOpened(n, m_carNumber);
        case ZTKPurchaseEngine:
            return m_settings->GetUpdEngineIsOpened(n, m_carNumber);
        default:
            return false;
    }
}

bool ZTKCore::GetIsPurchase(int type, int level) {
    // Worlds are never bought with coins here. An unknown type or level gives -1, which any
    // balance of 0 or more meets, so a true answer does not prove there is a price.
    if (type == ZTKPurchaseWorld) return false;
    return m_money >= GetCostValue(type, level);
}

void ZTKCore::PurchaseProcessViaGameCoins(int type, int level) {
    // Nothing happens for what is already open, for a balance below the price, or for something
    // without a price.
    if (GetIsOpened(type, level)) return;
    if (!GetIsPurchase(type, level)) return;
    const int cost = GetCostValue(type, level);
    // Something without a price is not for sale; paying -1 would add a coin.
    if (cost < 0) return;
    // Cannot go negative: GetIsPurchase has checked that the balance meets the cost.
    m_money -= cost;
    // Paid and bought in one write: a kill in between would take the coins
    // and give nothing.
    ZTKSettings::OneWrite oneWrite(*m_settings);
    m_settings->SetMoneyCount(m_money);
    // For cars and worlds, level is the number of the car or world bought; upgrades are stored for
    // the current car.
    switch (type) {
        case ZTKPurchaseCar:
            m_settings->SetCarNumber(level);
            break;
        case ZTKPurchaseWorld:
            m_settings->SetWorldNumber(level);
            break;
        case ZTKPurchaseAwd:
            m_settings->SetUpdAwdLevel(level, m_carNumber);
            break;
        case ZTKPurchaseTires:
            m_settings->SetUpdTiresLevel(level, m_carNumber);
            break;
        case ZTKPurchaseSuspension:
            m_settings->SetUpdSuspensionLevel(level, m_carNumber);
            break;
        case ZTKPurchaseEngine:
            m_settings->SetUpdEngineLevel(level, m_carNumber);
            break;
        default:
            break;
    }
}

void ZTKCore::SetUpdAwdLevel(int level) {
    // Upgrade levels go to whichever car is current, so changing another car's upgrades takes
    // SetNumberOfCar first.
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
    // A level with no entry, before 1 or past the last, gets kDistanceBeyondLastLevel.
    return found == m_levelDistances.end() ? kDistanceBeyondLastLevel : found->second;
}

void ZTKCore::OpenURLForMore() {}
