/*
 * Checks ZTKCore's store, progress and lookup tables against a save file of 32-bit values, which
 * most tests write before building the hub. Values are addressed by byte offset: 4 holds the
 * balance, 12 the store's current car, 16 the world, and 20 and 24 bit sets of owned items. From
 * offset 32 come four upgrade levels per car, 16 bytes apart. Purchases are checked for their
 * effect on the balance and the file, and for leaving a whole file when killed at any step, using
 * child processes. Other tests cover prices, level distances, run statistics, scaling, and the
 * picture and sound names chosen by car and world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCFileUtils.h"
#include "CCGeometry.h"
#include "ChildProcess.h"
#include "LandscapeManager.h"
#include "SaveFile.h"
#include "StepHook.h"
#include "ZTKCore.h"

namespace {

// The hub over a save file that holds the given changes to the fresh values.
class ZTKCoreStoreTest : public SaveFolderTest {
  protected:
    // Starts from FreshSaveValues and overwrites the value at each offset; offset / 4 indexes the
    // 32-bit values, so offset 12 is index 3. It then writes the file and builds a new hub over
    // it. The returned reference is valid only until the next call replaces m_hub.
    ZTKCore& HubWith(std::vector<std::pair<size_t, int32_t>> changes) {
        std::vector<int32_t> values = FreshSaveValues();
        for (auto& [offset, value] : changes) values[offset / 4] = value;
        WriteSave(SaveBytes(values));
        m_hub.reset(new ZTKCore());
        return *m_hub;
    }
    ZTKCore& HubWithMoney(int money) { return HubWith({{4, money}}); }
    // A file holds only the cars and worlds the game has; the hub takes any.
    ZTKCore& HubWithWorld(int world) {
        ZTKCore& hub = HubWith({});
        hub.SetNumberOfWorld(world);
        return hub;
    }

    std::unique_ptr<ZTKCore> m_hub;
};

// Zeroing the values at 8 and 28 turns both switches off, and 12 and 16 give car 4 and world 3. No
// scene or car object exists yet, and the time step is 1/60 s.
TEST_F(ZTKCoreStoreTest, ConstructorTakesTheStoredProgress) {
    ZTKCore& hub = HubWith({{4, 777}, {8, 0}, {28, 0}, {12, 4}, {16, 3}});
    EXPECT_EQ(hub.GetMoneyCount(), 777);
    EXPECT_FALSE(hub.GetSoundStatus());
    EXPECT_FALSE(hub.GetMusicStatus());
    EXPECT_EQ(hub.GetNumberOfCar(), 4);
    EXPECT_EQ(hub.GetNumberOfWorld(), 3);
    EXPECT_EQ(hub.GetCurrentSceneType(), ZTKSceneNone);
    EXPECT_EQ(hub.GetCarPtr(), nullptr);
    EXPECT_FLOAT_EQ(hub.GetTimeStep(), 1.0f / 60.0f);
}

// Without a file, the constructor writes the fresh values at once, so the file equals
// SaveBytes(FreshSaveValues()) before any other call. World 1 starts at level 1 with a best
// distance of 1.
TEST_F(ZTKCoreStoreTest, FreshStartWritesTheDefaults) {
    ZTKCore hub;
    EXPECT_EQ(SavedBytes(), SaveBytes(FreshSaveValues()));
    EXPECT_TRUE(hub.GetSoundStatus());
    EXPECT_TRUE(hub.GetMusicStatus());
    EXPECT_EQ(hub.GetLevelForWorld(1), 1);
    EXPECT_EQ(hub.GetBestDistanceForWorld(1), 1);
}

// Type 1 prices cars: level 1 costs 0 and level 5 has no price (-1). Types 3 to 6 are priced for
// levels 1 to 10. Level 0, level 11, type 0 and type 7 all give -1.
TEST_F(ZTKCoreStoreTest, Prices) {
    ZTKCore& hub = HubWithMoney(0);
    const struct {
        int type, level, price;
    } cases[] = {{1, 1, 0},     {1, 2, 50000},  {1, 3, 65000},  {1, 4, 75000}, {1, 5, -1},
                 {2, 1, 0},     {2, 2, 250000}, {2, 4, 350000}, {3, 1, 0},     {3, 2, 2000},
                 {4, 5, 12500}, {5, 9, 32000},  {6, 10, 40500}, {3, 11, -1},   {3, 0, -1},
                 {7, 1, -1},    {0, 1, -1},     {6, 7, 18000},  {4, 8, 24500}, {5, 3, 4500}};
    for (const auto& c : cases) {
        EXPECT_EQ(hub.GetCostValue(c.type, c.level), c.price) << c.type << "/" << c.level;
    }
}

// GetIsPurchase needs the balance to reach the price, so 50000 buys car level 2 and 49999 does
// not. Type 2 is refused at any balance. A debt of 5 blocks even a price of 0.
TEST_F(ZTKCoreStoreTest, BalanceMustCoverThePrice) {
    EXPECT_TRUE(HubWithMoney(50000).GetIsPurchase(1, 2));
    EXPECT_FALSE(HubWithMoney(49999).GetIsPurchase(1, 2));
    EXPECT_FALSE(HubWithMoney(10000000).GetIsPurchase(2, 2));
    EXPECT_FALSE(HubWithMoney(10000000).GetIsPurchase(2, 1));
    EXPECT_TRUE(HubWithMoney(0).GetIsPurchase(3, 1));
    ZTKCore& inDebt = HubWithMoney(0);
    inDebt.AddMoney(-5);
    EXPECT_FALSE(inDebt.GetIsPurchase(3, 1));
}

// 60000 minus the 50000 price leaves 10000 in memory and on disk, and the new-coin count stays 0.
// Car 2's bit joins the owned set at offset 20 (1 | 4 = 5), and the store's current car at 12
// becomes 2, while GetNumberOfCar stays 1.
TEST_F(ZTKCoreStoreTest, BuyingACarPaysSavesAndMarksIt) {
    ZTKCore& hub = HubWithMoney(60000);
    hub.PurchaseProcessViaGameCoins(1, 2);
    EXPECT_EQ(hub.GetMoneyCount(), 10000);
    EXPECT_EQ(hub.GetNewCoinsCount(), 0);
    EXPECT_EQ(SavedValueAt(4), 10000);
    EXPECT_EQ(SavedValueAt(12), 2) << "the store's current car";
    EXPECT_EQ(SavedValueAt(20), 5);
    EXPECT_TRUE(hub.GetIsOpened(1, 2));
    EXPECT_EQ(hub.GetNumberOfCar(), 1) << "the hub's car changes only through SetNumberOfCar";

    hub.PurchaseProcessViaGameCoins(1, 2);
    EXPECT_EQ(hub.GetMoneyCount(), 10000) << "an owned car is not paid twice";
}

// The engine level sits 12 bytes into each car's block, so car 4's engine is at 32 + 3 * 16 + 12 =
// 92. 2500 minus 2000 leaves 500. The engine levels of cars 1 to 3, at 44, 60 and 76, stay 1.
TEST_F(ZTKCoreStoreTest, BuyingAnUpgradeConcernsTheCurrentCarOnly) {
    ZTKCore& hub = HubWithMoney(2500);
    hub.SetNumberOfCar(4);
    hub.PurchaseProcessViaGameCoins(6, 2);
    EXPECT_EQ(hub.GetMoneyCount(), 500);
    EXPECT_EQ(hub.GetUpdEngineLevel(), 2);
    EXPECT_EQ(SavedValueAt(92), 2);
    EXPECT_EQ(SavedValueAt(4), 500);
    for (size_t offset : {44u, 60u, 76u}) EXPECT_EQ(SavedValueAt(offset), 1) << offset;
    hub.SetNumberOfCar(1);
    EXPECT_EQ(hub.GetUpdEngineLevel(), 1);
    EXPECT_FALSE(hub.GetIsOpened(6, 2));
}

// The game killed at any step of a purchase, from the first store call to the
// last step of the file's replacement: the file holds what it held before or
// all of the purchase, the coins paid with what they bought.
TEST_F(ZTKCoreStoreTest, PurchaseKilledAtAnyStepLeavesTheOldOrTheNewProgress) {
    // The exit code a kill is reported with; it differs from 0 so a purchase that ran to the end
    // can be told apart.
    const int kKilled = 42;
    const struct {
        const char* name;
        int car, money, type, level;
    } purchases[] = {
        {"a car", ZTKCarJeep, 60000, ZTKPurchaseCar, 2},
        {"an upgrade level", ZTKCarGhostRider, 2500, ZTKPurchaseEngine, 2},
        {"a world, which is never sold", ZTKCarJeep, 300000, ZTKPurchaseWorld, 2},
    };
    // A reference run in this process first records the file before and after each purchase. The
    // world purchase must leave the file unchanged.
    for (const auto& p : purchases) {
        SCOPED_TRACE(p.name);
        HubWithMoney(p.money).SetNumberOfCar(p.car);
        const std::string before = SavedBytes();
        m_hub->PurchaseProcessViaGameCoins(p.type, p.level);
        const std::string after = SavedBytes();
        m_hub.reset();
        EXPECT_EQ(before != after, p.type != ZTKPurchaseWorld);

        // killAt counts hook calls. Each round restores the old file and lets a child die at step
        // killAt; the file that remains must be the old one or the finished one. The loop ends
        // with the first child that passes every step without being killed, which must exit 0 and
        // leave the finished file.
        for (int killAt = 0;; ++killAt) {
            WriteSave(before);
            const ChildOutcome outcome = RunInChild([&]() -> int {
                ZTKCore hub;
                hub.SetNumberOfCar(p.car);
                int step = 0;
                // Runs at each step of the file replacement. _exit skips destructors and exit
                // handlers, so the hub's own save cannot tidy up after the kill.
                ScopedStepHook hook([&](ProgressFile::Step) {
                    if (step++ == killAt) _exit(kKilled);
                    return 0;
                });
                hub.PurchaseProcessViaGameCoins(p.type, p.level);
                _exit(0);  // ends the child as the kill would, without a save at the end
            });
            const std::string bytes = SavedBytes();
            EXPECT_TRUE(bytes == before || bytes == after) << "killed at step " << killAt;
            if (outcome.exitStatus != kKilled) {
                EXPECT_EQ(outcome.exitStatus, 0);
                EXPECT_EQ(bytes, after);
                break;
            }
        }
    }
}

// The balance is 20000, with type 4 at level 1 and type 5 at level 3 for car 1. Each case must
// leave both the balance and the file bytes as they were.
TEST_F(ZTKCoreStoreTest, PurchasesThatDoNothing) {
    const struct {
        const char* name;
        int type, level;
    } cases[] = {
        {"level reached already", 4, 1},
        {"a lower level", 5, 2},
        {"too dear", 3, 9},
        {"a world", 2, 2},
        {"no such type", 7, 1},
        {"no such level", 3, 11},
        {"level zero", 3, 0},
        {"no such car", 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZTKCore& hub = HubWith({{4, 20000}, {40, 3}, {36, 1}});
        const std::string before = SavedBytes();
        hub.PurchaseProcessViaGameCoins(c.type, c.level);
        EXPECT_EQ(hub.GetMoneyCount(), 20000);
        EXPECT_EQ(SavedBytes(), before);
    }
}

// Bit n of the value at 20 marks car n, and of the value at 24 world n, so 1 | 4 owns car 2 and 1
// | 8 owns world 3. An upgrade is owned at its stored level, such as 3 at offset 32 for type 3,
// and not at one above it.
TEST_F(ZTKCoreStoreTest, OwnershipByType) {
    ZTKCore& hub = HubWith({{20, 1 | 4}, {24, 1 | 8}, {32, 3}, {36, 4}, {40, 5}, {44, 6}});
    const struct {
        int type, n;
        bool owned;
    } cases[] = {{1, 2, true},  {1, 3, false}, {2, 3, true},  {2, 1, false}, {3, 3, true},
                 {3, 4, false}, {4, 4, true},  {4, 5, false}, {5, 5, true},  {5, 6, false},
                 {6, 6, true},  {6, 7, false}, {7, 1, false}, {0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(hub.GetIsOpened(c.type, c.n), c.owned) << c.type << "/" << c.n;
}

// Car 2's block starts at 48, holding all-wheel drive, tires, suspension and engine 4 bytes apart.
// Car 1's first value at 32 stays 1.
TEST_F(ZTKCoreStoreTest, UpgradeSettersUseTheCurrentCar) {
    ZTKCore& hub = HubWithMoney(0);
    hub.SetNumberOfCar(2);
    hub.SetUpdAwdLevel(3);
    hub.SetUpdTiresLevel(4);
    hub.SetUpdSuspensionLevel(5);
    hub.SetUpdEngineLevel(6);
    EXPECT_EQ(SavedValueAt(48), 3);
    EXPECT_EQ(SavedValueAt(52), 4);
    EXPECT_EQ(SavedValueAt(56), 5);
    EXPECT_EQ(SavedValueAt(60), 6);
    EXPECT_EQ(hub.GetUpdAwdLevel(), 3);
    EXPECT_EQ(hub.GetUpdTiresLevel(), 4);
    EXPECT_EQ(hub.GetUpdSuspensionLevel(), 5);
    EXPECT_EQ(hub.GetUpdEngineLevel(), 6);
    EXPECT_EQ(SavedValueAt(32), 1) << "car 1 keeps its levels";
}

// Gives the distances for levels 1 to 28. Any level outside that range, 0 and negatives included,
// gives 6584.
TEST_F(ZTKCoreStoreTest, LevelTable) {
    ZTKCore& hub = HubWithMoney(0);
    const int metres[] = {345,  640,  870,  995,  1175, 1370, 1735, 2290, 2560, 2695,
                          2855, 3020, 3120, 3360, 3550, 3850, 4108, 4345, 4563, 4940,
                          5115, 5292, 5550, 5680, 5980, 6177, 6340, 6475};
    for (int level = 1; level <= 28; ++level) {
        EXPECT_EQ(hub.GetDistanceForNextLevel(level), metres[level - 1]) << level;
    }
    for (int level : {0, 29, -1, 1000}) EXPECT_EQ(hub.GetDistanceForNextLevel(level), 6584);
}

// AddMoney changes the balance and the new-coin count but writes nothing until SaveMonetsCount.
// Add100000CoinsForTest writes at once and leaves the new-coin count alone. AddIntToString
// appends, and writes INT_MIN out in full.
TEST_F(ZTKCoreStoreTest, CoinsAndTheirText) {
    ZTKCore& hub = HubWithMoney(0);
    EXPECT_STREQ(hub.GetMoneyCountAsString(), "0");
    hub.AddMoney(1234567);
    EXPECT_STREQ(hub.GetMoneyCountAsString(), "1234567");
    EXPECT_EQ(hub.GetNewCoinsCount(), 1234567);
    hub.AddMoney(-2234567);
    EXPECT_STREQ(hub.GetMoneyCountAsString(), "-1000000");
    EXPECT_EQ(SavedValueAt(4), 0) << "coins earned reach the file only when saved";
    hub.SaveMonetsCount();
    EXPECT_EQ(SavedValueAt(4), -1000000);

    hub.Add100000CoinsForTest();
    EXPECT_EQ(hub.GetMoneyCount(), -900000);
    EXPECT_EQ(hub.GetNewCoinsCount(), -1000000);
    EXPECT_EQ(SavedValueAt(4), -900000);

    std::string text = "LEVEL_";
    ZTKCore::AddIntToString(3, text);
    EXPECT_EQ(text, "LEVEL_3");
    ZTKCore::AddIntToString(-2147483647 - 1, text);
    EXPECT_EQ(text, "LEVEL_3-2147483648");
}

// The expected air times fit whole seconds of a running sum: 0.9 alone gives 0, and 0.9 + 0.6 +
// 1.6 = 3.1 gives 3. Sixty steps then add one more. Each kind of flip keeps its own running total.
TEST_F(ZTKCoreStoreTest, RunStatistics) {
    ZTKCore& hub = HubWithMoney(0);
    hub.AddAirTimes(0.9f);
    EXPECT_EQ(hub.GetAirTimes(), 0.0f);
    hub.AddAirTimes(0.6f);
    hub.AddAirTimes(1.6f);
    EXPECT_EQ(hub.GetAirTimes(), 3.0f);
    for (int i = 0; i < 60; ++i) hub.AddAirTimesOneStep();
    EXPECT_EQ(hub.GetAirTimes(), 4.0f);
    hub.AddFlips(2);
    hub.AddBackFlips(3);
    hub.AddNeckFlips(4);
    hub.AddFlips(1);
    hub.SetCurrentDistance(812);
    EXPECT_EQ(hub.GetFlips(), 3);
    EXPECT_EQ(hub.GetBackFlips(), 3);
    EXPECT_EQ(hub.GetNeckFlips(), 4);
    EXPECT_EQ(hub.GetNewDistance(), 812);
}

// The world comes before the value in these calls. World 1's best distance lands at offset 112 and
// world 3's level at 104, while an untouched world keeps its fresh 1.
TEST_F(ZTKCoreStoreTest, PerWorldValuesTakeTheWorldFirst) {
    ZTKCore& hub = HubWithMoney(0);
    hub.SetNewBestDistanceForWorld(1, 500);
    hub.SetNewLevelForWorld(3, 12);
    EXPECT_EQ(hub.GetBestDistanceForWorld(1), 500);
    EXPECT_EQ(hub.GetLevelForWorld(3), 12);
    EXPECT_EQ(SavedValueAt(112), 500);
    EXPECT_EQ(SavedValueAt(104), 12);
    EXPECT_EQ(hub.GetBestDistanceForWorld(2), 1);
}

// Choosing car 4 and world 3 writes them to 12 and 16 and sets bit 4 (value 16) in the owned-car
// set. The owned-world set stays 1 | 8.
TEST_F(ZTKCoreStoreTest, CarAndWorldSelection) {
    ZTKCore& hub = HubWithMoney(0);
    hub.SetNumberOfCar(ZTKCarGhostRider);
    hub.SetNumberOfWorld(ZTKWorldDesert);
    EXPECT_EQ(hub.GetNumberOfCar(), 4);
    EXPECT_EQ(hub.GetNumberOfWorld(), 3);
    EXPECT_EQ(SavedValueAt(12), 4);
    EXPECT_EQ(SavedValueAt(16), 3);
    EXPECT_EQ(SavedValueAt(20), 1 | 16);
    EXPECT_EQ(SavedValueAt(24), 1 | 8);
}

// The first call answers false, and every later one true.
TEST_F(ZTKCoreStoreTest, SplashLatch) {
    ZTKCore& hub = HubWithMoney(0);
    EXPECT_FALSE(hub.IsFirstSplash());
    EXPECT_TRUE(hub.IsFirstSplash());
    EXPECT_TRUE(hub.IsFirstSplash());
}

TEST_F(ZTKCoreStoreTest, SizesBeforeInit) {
    ZTKCore& hub = HubWithMoney(0);
    EXPECT_EQ(hub.GetWidth(), 0);
    EXPECT_EQ(hub.GetHeight(), 0);
    EXPECT_EQ(hub.GetHalfWidth(), 0);
    EXPECT_EQ(hub.GetHalfHeight(), 0);
    hub.SetOriginalSizeScene(1000, 600);
    EXPECT_EQ(hub.GetWidth(), 1000);
    EXPECT_EQ(hub.GetHalfWidth(), 500);
    EXPECT_EQ(hub.GetHalfHeight(), 300);
    EXPECT_EQ(hub.GetQuarterHeight(), 150);
    EXPECT_EQ(hub.GetScaleFactor(), 0) << "no display size yet";
    hub.SetDispalaySize(1280, 768);
    EXPECT_FLOAT_EQ(hub.GetScaleFactorX(), 1.28f);
    EXPECT_FLOAT_EQ(hub.GetScaleFactorY(), 1.28f);
    EXPECT_FLOAT_EQ(hub.GetScaleFactor(), 1.28f);
    hub.SetDispalaySize(1024, 600);
    EXPECT_FLOAT_EQ(hub.GetScaleFactorX(), 1.024f);
    EXPECT_FLOAT_EQ(hub.GetScaleFactor(), 1.0f);
    hub.SetDispalaySize(0, 600);
    EXPECT_FLOAT_EQ(hub.GetScaleFactorX(), 1.024f) << "a zero size changes nothing";
}

// Only world 1 has picture names and a grass height of 66. Every other world, 0 included, gives
// empty but non-null names and 10. A getter returns the same pointer on each call.
TEST_F(ZTKCoreStoreTest, WorldPicturesOnlyInTheFirstWorld) {
    ZTKCore& hub = HubWith({{16, 1}});
    const std::vector<std::pair<const char* (ZTKCore::*)(), const char*>> names = {
        {&ZTKCore::GetFileNameBG, "img/w1_bg.png"},
        {&ZTKCore::GetFileNameBG2, "img/w1_bg2.png"},
        {&ZTKCore::GetFileNameBG3, "img/w1_bg3.png"},
        {&ZTKCore::GetGroundTextureFileName, "img/w1_ground_texture.png"},
        {&ZTKCore::GetFileNameLeftLimiter, "img/w1_limiter_left.png"},
        {&ZTKCore::GetFileNameRightLimiter, "img/w1_limiter_right.png"},
        {&ZTKCore::GetFileNameClouds, "img/w1_clouds.png"},
        {&ZTKCore::GetFileNameTrees, "img/w1_trees.png"},
        {&ZTKCore::GetFileNameMonets, "img/monets.png"},
    };
    for (auto& [getter, name] : names) EXPECT_STREQ((hub.*getter)(), name);
    EXPECT_EQ(hub.GetGrassHeight(), 66.0f);
    EXPECT_EQ((hub.*names[0].first)(), (hub.*names[0].first)()) << "the same pointer each time";
    for (int world : {0, 2, 3, 4, 5}) {
        ZTKCore& other = HubWithWorld(world);
        for (auto& entry : names) {
            const char* name = (other.*entry.first)();
            ASSERT_NE(name, nullptr);
            EXPECT_STREQ(name, "") << world;
        }
        EXPECT_EQ(other.GetGrassHeight(), 10.0f);
        EXPECT_STREQ(other.GetFileNameCarBody(), "img/car1_car.png");
    }
}

// Sheet rectangles for coins, trees, clouds and fog exist only in world 1. Every other world gets
// a rectangle of all zeros.
TEST_F(ZTKCoreStoreTest, SheetRectanglesOnlyInTheFirstWorld) {
    using Getter = cocos2d::CCRect (ZTKCore::*)();
    const struct {
        Getter getter;
        float x, y, w, h;
    } rects[] = {
        {&ZTKCore::GetMonets25Rect, 0, 0, 50, 50},    {&ZTKCore::GetMonets50Rect, 50, 0, 50, 50},
        {&ZTKCore::GetMonets75Rect, 100, 0, 50, 50},  {&ZTKCore::GetMonets100Rect, 150, 0, 50, 50},
        {&ZTKCore::GetMonets250Rect, 200, 0, 50, 50}, {&ZTKCore::GetTree1Rect, 0, 0, 145, 244},
        {&ZTKCore::GetTree2Rect, 146, 0, 119, 207},   {&ZTKCore::GetTree3Rect, 266, 0, 210, 237},
        {&ZTKCore::GetTree4Rect, 476, 0, 180, 208},   {&ZTKCore::GetCloud1Rect, 0, 0, 200, 85},
        {&ZTKCore::GetCloud2Rect, 200, 0, 155, 73},   {&ZTKCore::GetCloud3Rect, 355, 0, 125, 61},
        {&ZTKCore::GetFog1Rect, 0, 85, 480, 85},      {&ZTKCore::GetFog2Rect, 0, 170, 480, 81},
    };
    for (int world : {1, 2, 4, 0}) {
        ZTKCore& hub = HubWithWorld(world);
        for (const auto& r : rects) {
            const cocos2d::CCRect rect = (hub.*r.getter)();
            const bool first = world == 1;
            EXPECT_EQ(rect.origin.x, first ? r.x : 0) << world;
            EXPECT_EQ(rect.origin.y, first ? r.y : 0) << world;
            EXPECT_EQ(rect.size.width, first ? r.w : 0) << world;
            EXPECT_EQ(rect.size.height, first ? r.h : 0) << world;
        }
    }
}

// Cars 1 to 4 each have body, wheel and motor files. Only car 4 has its own back wheel and wheels
// drawn over the body, and numbers 0 and 5 give empty names. The driver pictures are the same for
// every car.
TEST_F(ZTKCoreStoreTest, CarPicturesAndMotorNames) {
    const struct {
        int car;
        const char *body, *front, *back;
        bool wheelsOver;
        const char* motor[3];
    } cases[] = {
        {1,
         "img/car1_car.png",
         "img/car1_wheel_1.png",
         "img/car1_wheel_1.png",
         false,
         {"sound/motor_1_jeep.wav", "sound/motor_2_jeep.wav", "sound/motor_3_jeep.wav"}},
        {2,
         "img/car2_car.png",
         "img/car2_wheel_1.png",
         "img/car2_wheel_1.png",
         false,
         {"sound/motor_1_armored.wav", "sound/motor_2_armored.wav", "sound/motor_3_armored.wav"}},
        {3,
         "img/car3_car.png",
         "img/car3_wheel_1.png",
         "img/car3_wheel_1.png",
         false,
         {"sound/motor_1_safari.wav", "sound/motor_2_safari.wav", "sound/motor_3_safari.wav"}},
        {4,
         "img/car4_car.png",
         "img/car4_wheel_1.png",
         "img/car4_wheel_2.png",
         true,
         {"sound/motor_1_sport.wav", "sound/motor_2_sport.wav", "sound/motor_3_sport.wav"}},
        {0, "", "", "", false, {"", "", ""}},
        {5, "", "", "", false, {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.car);
        ZTKCore& hub = HubWithWorld(2);
        hub.SetNumberOfCar(c.car);
        EXPECT_STREQ(hub.GetFileNameCarBody(), c.body);
        EXPECT_STREQ(hub.GetFileNameWheelFront(), c.front);
        EXPECT_STREQ(hub.GetFileNameWheelBack(), c.back);
        EXPECT_EQ(hub.GetIsWheelOverBodyOfCar(), c.wheelsOver);
        EXPECT_STREQ(hub.GetFileNameMotorSound1(), c.motor[0]);
        EXPECT_STREQ(hub.GetFileNameMotorSound2(), c.motor[1]);
        EXPECT_STREQ(hub.GetFileNameMotorSound3(), c.motor[2]);
        EXPECT_STREQ(hub.GetFileNameManBody(), "img/car1_man_1_body.png");
        EXPECT_STREQ(hub.GetFileNameManHead(), "img/car1_man_1_head.png");
    }
}

// For a 1000 and a 500 wide design, the generated terrain must match LandscapeManager's read at
// 299 design widths. The point count, the last x and the height table must all agree, and the
// track starts at x = 0.
TEST_F(ZTKCoreStoreTest, TerrainSpans299DesignWidths) {
    cocos2d::CCFileUtils::sharedFileUtils()->setResourceRootPath("app/native/Resources/");
    ZTKCore& hub = HubWithMoney(0);
    for (float designWidth : {1000.0f, 500.0f}) {
        SCOPED_TRACE(designWidth);
        hub.SetOriginalSizeScene(designWidth, 600);
        hub.GenerateLandscape();
        LandscapeManager expected;
        expected.ReadLandscapeFromFile(299.0f * designWidth);
        ASSERT_EQ(hub.GetLandscapeVector().size(), expected.GetLanscapeVector().size());
        EXPECT_EQ(hub.GetLandscapeVector().front().x, 0.0f) << "the game's track, not flat ground";
        EXPECT_EQ(hub.GetLandscapeVector().back().x, expected.GetLanscapeVector().back().x);
        EXPECT_EQ(hub.GetYbyXVector(), expected.GetYbyXVector());
    }
}

// A balance near the top of what the save file holds, and a run that pays more:
// both counts stay at the int maximum instead of wrapping to a debt.
TEST_F(ZTKCoreStoreTest, CoinsSaturateAtTheIntMaximum) {
    // INT32_MAX - 10 + 43000 saturates at INT32_MAX, while the new-coin count holds the full
    // 43000. Adding INT32_MAX more saturates the count too. Buying car 2 then takes 50000 off the
    // saturated balance.
    ZTKCore& hub = HubWithMoney(INT32_MAX - 10);
    hub.AddMoney(43000);
    EXPECT_EQ(hub.GetMoneyCount(), INT32_MAX);
    EXPECT_EQ(hub.GetNewCoinsCount(), 43000);
    hub.AddMoney(INT32_MAX);
    EXPECT_EQ(hub.GetNewCoinsCount(), INT32_MAX);
    hub.Add100000CoinsForTest();
    EXPECT_EQ(hub.GetMoneyCount(), INT32_MAX);
    EXPECT_STREQ(hub.GetMoneyCountAsString(), "2147483647");
    hub.SaveMonetsCount();
    EXPECT_EQ(SavedValueAt(4), INT32_MAX);
    hub.PurchaseProcessViaGameCoins(ZTKPurchaseCar, 2);
    EXPECT_EQ(hub.GetMoneyCount(), INT32_MAX - 50000) << "what is paid comes off the top";
}

// Dropping the hub without calling SaveMonetsCount still leaves 10 + 5 = 15 on disk.
TEST_F(ZTKCoreStoreTest, DestructorSavesTheBalance) {
    {
        ZTKCore& hub = HubWithMoney(10);
        hub.AddMoney(5);
        m_hub.reset();
    }
    EXPECT_EQ(SavedValueAt(4), 15);
}

}  // namespace
