// A hand-edited or damaged save file, carried into a run of the real game.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "PhysicsScale.h"
#include "RaceRun.h"
#include "SaveFile.h"

namespace {

class DamagedSaveRunTest : public ztk_test::EngineTest {
  protected:
    // Creates the ztk folder under the harness's data home, writes the values as save bytes to
    // data.data there, then starts the hub, so the hub's load reads the damaged file.
    void WriteSaveAndStartHub(const std::vector<int32_t>& values) {
        const std::string folder = ztk_test::EngineHarness::dataHome() + "/ztk";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/data.data", std::ios::binary) << SaveBytes(values);
        race_run::StartHub();
    }
    // Deletes the global core built by StartHub and nulls it, so no later test sees a dangling
    // pointer.
    void TearDown() override {
        delete g_ZTKCore;
        g_ZTKCore = nullptr;
    }
};

// Fails on NaN or infinity in either coordinate.
bool IsFinite(const b2Vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

TEST_F(DamagedSaveRunTest, ValuesNoGameWritesGiveTheFreshCarAndItDrives) {
    std::vector<int32_t> values = FreshSaveValues();
    values[3] = INT_MAX;   // car
    values[4] = INT_MAX;   // world
    values[8] = INT_MAX;   // car 1 all-wheel drive
    values[9] = -4;        // car 1 tires: negative wheel friction
    values[10] = -10;      // car 1 suspension: negative damping
    values[11] = INT_MIN;  // car 1 engine
    // The loader's complaints about the damaged values are captured and thrown away; only the
    // resulting state is checked.
    testing::internal::CaptureStderr();
    WriteSaveAndStartHub(values);
    testing::internal::GetCapturedStderr();

    // Every out-of-range, negative or minimum value must come back as 1.
    EXPECT_EQ(g_ZTKCore->GetNumberOfCar(), 1);
    EXPECT_EQ(g_ZTKCore->GetNumberOfWorld(), 1);
    EXPECT_EQ(g_ZTKCore->GetUpdAwdLevel(), 1);
    EXPECT_EQ(g_ZTKCore->GetUpdTiresLevel(), 1);
    EXPECT_EQ(g_ZTKCore->GetUpdSuspensionLevel(), 1);
    EXPECT_EQ(g_ZTKCore->GetUpdEngineLevel(), 1);

    ZTKWorldScene* scene = race_run::StartRun(g_ZTKCore->GetNumberOfCar());
    ASSERT_NE(scene, nullptr);
    // One step runs before the car is fetched; 59 more steps with the gas held follow.
    race_run::PhysicsStep();
    Car* car = g_ZTKCore->GetCarPtr();
    ASSERT_NE(car, nullptr);
    for (int frame = 1; frame < 60; ++frame) {
        race_run::PhysicsStep();
        car->PedalGasPush();
    }
    EXPECT_TRUE(IsFinite(car->GetBodyPos()));
    EXPECT_TRUE(IsFinite(car->GetFrontWheelPos()));
    EXPECT_TRUE(IsFinite(car->GetBackWheelPos()));
    EXPECT_TRUE(IsFinite(car->GetHeadOfDriverPos()));
    // Body x in metres, converted to pixels, must pass half the screen width.
    EXPECT_GT(car->GetBodyPos().x * kPixelsPerMetre, g_ZTKCore->GetHalfWidth())
        << "a second of gas moves the car forward";
}

}  // namespace
