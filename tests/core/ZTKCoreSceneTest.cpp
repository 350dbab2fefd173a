/*
 * Drives ZTKCore's scene switching, pausing and exit through a live engine. GoToScene records the
 * new scene type at once, but the running scene's single layer changes only on the next stepped
 * frame. A replaced global operator new lets one test look at the hub while the next layer is
 * being allocated. The save file is read straight from disk to see when the balance is written. A
 * separate fixture checks that Init sets the design size, the scale factors and the director's
 * settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <type_traits>

#include "EngineHarness.h"
#include "GUIBase.h"
#include "HubTest.h"
#include "SaveFile.h"
#include "ZTKCore.h"
#include "ZTKMainMenu.h"
#include "ZTKWorldScene.h"

using cocos2d::CCDirector;
using cocos2d::CCLayer;
using cocos2d::CCScene;

// Records what the hub answers while a layer of the garage's size is being
// allocated, that is after GoToScene has let go of the old layer and before
// the new one exists.
namespace {
// Set by a test just before a scene switch. The first GUIBase-sized allocation clears it again, so
// only one moment is recorded.
bool g_probeArmed = false;
bool g_probed = false;
// Starts at a non-null value, so an expectation of nullptr holds only if the probe actually wrote
// the hub's answer.
ZTKWorldScene* g_sceneDuringConstruction = reinterpret_cast<ZTKWorldScene*>(1);
}  // namespace

namespace {
// Every replaced operator new goes through here. A request for zero bytes asks malloc for one,
// because malloc(0) may return null and the throwing forms would turn that null into bad_alloc.
void* Allocate(std::size_t size) {
    if (g_probeArmed && size == sizeof(GUIBase)) {
        g_probeArmed = false;
        g_probed = true;
        g_sceneDuringConstruction = g_ZTKCore->GetMainWorldScene();
    }
    return std::malloc(size ? size : 1);
}
}  // namespace

// Every form is replaced, so that whatever one form allocates another may free.
void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
// The nothrow forms hand back null instead of throwing when malloc fails.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

class ZTKCoreSceneTest : public ztk_test::HubTest {
  protected:
    // Gives the running scene's only child as a layer. It gives nullptr when there is no scene,
    // when the scene has anything but exactly one child, or when that child is not a layer.
    static CCLayer* ShownLayer() {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<CCLayer*>(scene->getChildren()->objectAtIndex(0));
    }
    // Reads the balance the game last wrote. The file must be exactly 128 bytes, and the value
    // sits at byte offset 4. A result of -1 marks a missing or wrongly sized file.
    static int SavedMoney() {
        const std::string bytes = ReadFile(ztk_test::EngineHarness::dataHome() + "/ztk/data.data");
        return bytes.size() == 128 ? SaveValueAt(bytes, 4) : -1;
    }
};

// Retaining the first layer keeps it alive after the engine drops it. Its running flag and a
// retain count of 1 (the test's own hold only) then show that the engine let it go, and the test
// releases it.
TEST_F(ZTKCoreSceneTest, FirstSceneRunsAndLaterOnesReplaceIt) {
    g_ZTKCore->GoToScene(ZTKSceneGarageCars);
    EXPECT_EQ(g_ZTKCore->GetCurrentSceneType(), ZTKSceneGarageCars);
    ztk_test::EngineHarness::stepFrame();
    GUIBase* first = dynamic_cast<GUIBase*>(ShownLayer());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsUpgradeFirst());
    EXPECT_TRUE(first->isRunning());
    first->retain();

    g_ZTKCore->GoToScene(ZTKSceneGarageCars);  // the same type replaces too
    EXPECT_EQ(ShownLayer(), first) << "the switch comes with the next frame";
    ztk_test::EngineHarness::stepFrame();
    GUIBase* second = dynamic_cast<GUIBase*>(ShownLayer());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->retainCount(), 1u) << "the engine let go of the old layer";
    first->release();

    g_ZTKCore->GoToScene(ZTKSceneGarageUpgrades);
    ztk_test::EngineHarness::stepFrame();
    GUIBase* upgrades = dynamic_cast<GUIBase*>(ShownLayer());
    ASSERT_NE(upgrades, nullptr);
    EXPECT_TRUE(upgrades->IsUpgradeFirst());
    EXPECT_EQ(g_ZTKCore->GetCurrentSceneType(), ZTKSceneGarageUpgrades);
}

// The main menu leaves the hub without a world scene. A race switch hands out its layer before the
// frame that shows it. The test generates the landscape before entering the world.
TEST_F(ZTKCoreSceneTest, EachTypeMakesItsLayer) {
    g_ZTKCore->GoToScene(ZTKSceneMainMenu);
    ztk_test::EngineHarness::stepFrame();
    EXPECT_NE(dynamic_cast<ZTKMainMenu*>(ShownLayer()), nullptr);
    EXPECT_EQ(g_ZTKCore->GetMainWorldScene(), nullptr);

    g_ZTKCore->GenerateLandscape();
    g_ZTKCore->GoToScene(ZTKSceneWorld);
    ZTKWorldScene* race = g_ZTKCore->GetMainWorldScene();
    ASSERT_NE(race, nullptr) << "the hub knows the new layer before the engine shows it";
    ztk_test::EngineHarness::stepFrame();
    EXPECT_EQ(ShownLayer(), race);
    EXPECT_EQ(g_ZTKCore->GetCurrentSceneType(), ZTKSceneWorld);
}

// An int outside the named values is a value of each enumeration only where
// int lies beneath it; only then may a type be made from any int in braces.
template <typename Enumeration, typename = void>
struct TakesAnyInt : std::false_type {};
// Enumeration{-1} compiles only for an enumeration with a fixed underlying type, and this
// specialization also requires that type to be int.
template <typename Enumeration>
struct TakesAnyInt<Enumeration, std::void_t<decltype(Enumeration{-1})>>
    : std::is_same<std::underlying_type_t<Enumeration>, int> {};
// Makes sure the out-of-range casts below, such as 5 and -1, are values of ZTKSceneType, since
// every int is a value of an enumeration whose underlying type is int.
static_assert(TakesAnyInt<ZTKSceneType>::value && TakesAnyInt<ZTKCarNumber>::value &&
              TakesAnyInt<ZTKWorldNumber>::value && TakesAnyInt<ZTKSound>::value &&
              TakesAnyInt<ZTKPurchaseType>::value && TakesAnyInt<ZTKMessageBoxResult>::value &&
              TakesAnyInt<ZTK_GAME_OVER_TYPE>::value && TakesAnyInt<ZTKGUICenterButton>::value);

// 0, 5 and -1 name no scene. Even after a frame, the shown layer and the current type must stay
// those of the garage.
TEST_F(ZTKCoreSceneTest, UnknownTypeChangesNothing) {
    g_ZTKCore->GoToScene(ZTKSceneGarageCars);
    ztk_test::EngineHarness::stepFrame();
    CCLayer* shown = ShownLayer();
    for (int type : {0, 5, -1}) {
        g_ZTKCore->GoToScene(static_cast<ZTKSceneType>(type));
        ztk_test::EngineHarness::stepFrame();
        EXPECT_EQ(ShownLayer(), shown);
        EXPECT_EQ(g_ZTKCore->GetCurrentSceneType(), ZTKSceneGarageCars);
    }
}

// Leaves a race running, then arms the probe so that the GUIBase allocation during the garage
// switch records GetMainWorldScene. A nullptr there means the world scene was dropped before the
// new layer was built.
TEST_F(ZTKCoreSceneTest, NoCurrentLayerWhileTheNewOneIsMade) {
    g_ZTKCore->GenerateLandscape();
    g_ZTKCore->GoToScene(ZTKSceneWorld);
    ztk_test::EngineHarness::stepFrame();
    ASSERT_NE(g_ZTKCore->GetMainWorldScene(), nullptr);

    g_probeArmed = true;
    g_ZTKCore->GoToScene(ZTKSceneGarageCars);
    ASSERT_TRUE(g_probed);
    EXPECT_EQ(g_sceneDuringConstruction, nullptr) << "the race scene was still on screen";
    EXPECT_EQ(g_ZTKCore->GetMainWorldScene(), nullptr);
}

// Each Pause writes the balance to disk, and so does Resume, so the file shows 40, then 42, then
// 43. A second Pause keeps the director paused.
TEST_F(ZTKCoreSceneTest, PauseStopsTheDirectorAndSavesTheBalance) {
    g_ZTKCore->GoToScene(ZTKSceneGarageCars);
    ztk_test::EngineHarness::stepFrame();
    g_ZTKCore->AddMoney(40);
    g_ZTKCore->Pause();
    EXPECT_TRUE(g_ZTKCore->IsPause());
    EXPECT_TRUE(CCDirector::sharedDirector()->isPaused());
    EXPECT_EQ(SavedMoney(), 40);

    g_ZTKCore->AddMoney(2);
    g_ZTKCore->Pause();
    EXPECT_EQ(SavedMoney(), 42) << "a second pause saves again";
    EXPECT_TRUE(CCDirector::sharedDirector()->isPaused());

    g_ZTKCore->AddMoney(1);
    g_ZTKCore->Resume();
    EXPECT_FALSE(g_ZTKCore->IsPause());
    EXPECT_FALSE(CCDirector::sharedDirector()->isPaused());
    EXPECT_EQ(SavedMoney(), 43);
}

// With the garage shown and no race, these calls must not pause the hub or the director: going to
// the background and back, stopping the follow action and resuming it. The shown layer must not
// change either.
TEST_F(ZTKCoreSceneTest, BackgroundOutsideARunDoesNothing) {
    g_ZTKCore->GoToScene(ZTKSceneGarageCars);
    ztk_test::EngineHarness::stepFrame();
    CCLayer* shown = ShownLayer();
    g_ZTKCore->OnBackground();
    g_ZTKCore->ApplicationWillEnterForeground();
    g_ZTKCore->StopFollowAction();
    g_ZTKCore->ResumeFollowAction();
    EXPECT_FALSE(g_ZTKCore->IsPause());
    EXPECT_FALSE(CCDirector::sharedDirector()->isPaused());
    ztk_test::EngineHarness::stepFrame();
    EXPECT_EQ(ShownLayer(), shown);
}

// EXPECT_EXIT runs the block in a child process. Exit plus two frames must end it with code 0
// before std::exit(3) could report a different code. The parent then finds the 77 coins the child
// saved.
TEST_F(ZTKCoreSceneTest, ExitSavesAndEndsTheProcessWithZero) {
    g_ZTKCore->GoToScene(ZTKSceneGarageCars);
    ztk_test::EngineHarness::stepFrame();
    EXPECT_EXIT(
        {
            g_ZTKCore->AddMoney(77);
            g_ZTKCore->Exit();
            ztk_test::EngineHarness::stepFrames(2);
            std::exit(3);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(SavedMoney(), 77);
}

// Starts the engine itself instead of using HubTest, so each test builds its own hub.
class ZTKCoreInitTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ztk_test::EngineHarness::start(1024, 600, 640, 480)); }
};

// Init must override the interval and stats set just before it. With a 1000x600 design, X scales
// by 1024/1000 = 1.024 and Y by 1.0. The hub's own factor takes the smaller, 1.0, while the
// no-border view takes the larger, 1.024.
TEST_F(ZTKCoreInitTest, InitSetsTheDesignSizeAndTheDirector) {
    ZTKCore hub;
    CCDirector* director = CCDirector::sharedDirector();
    director->setAnimationInterval(0.5);
    director->setDisplayStats(true);
    hub.Init();
    EXPECT_EQ(hub.GetWidth(), 1000);
    EXPECT_EQ(hub.GetHeight(), 600);
    EXPECT_EQ(hub.GetHalfWidth(), 500);
    EXPECT_EQ(hub.GetHalfHeight(), 300);
    EXPECT_EQ(hub.GetQuarterHeight(), 150);
    EXPECT_FLOAT_EQ(hub.GetScaleFactorX(), 1.024f);
    EXPECT_FLOAT_EQ(hub.GetScaleFactorY(), 1.0f);
    EXPECT_FLOAT_EQ(hub.GetScaleFactor(), 1.0f);

    cocos2d::CCEGLView* view = cocos2d::CCEGLView::sharedOpenGLView();
    EXPECT_EQ(director->getOpenGLView(), view);
    EXPECT_EQ(view->getDesignResolutionSize().width, 1000);
    EXPECT_EQ(view->getDesignResolutionSize().height, 600);
    EXPECT_EQ(view->getResolutionPolicy(), cocos2d::kResolutionNoBorder);
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.024f) << "no border: the larger factor covers the frame";
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_EQ(director->getWinSize().width, 1000);
}

}  // namespace
