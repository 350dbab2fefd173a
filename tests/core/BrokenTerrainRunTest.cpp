// A broken terrain file, carried into the runs of the real game.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LandscapeManager.h"
#include "RaceRun.h"
#include "TerrainFile.h"

namespace {

// Each run leaves a hub in the global. Deleting it and clearing the pointer keeps the next test
// from seeing a dangling hub.
class BrokenTerrainRunTest : public ztk_test::EngineTest {
  protected:
    void TearDown() override {
        delete g_ZTKCore;
        g_ZTKCore = nullptr;
    }
};

// Splits the text on newlines and keeps each line that contains the given text anywhere. An empty
// part would match every line.
std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST_F(BrokenTerrainRunTest, ItIsNamedOnceAndEveryRunDrivesOnTheEntriesBeforeTheFault) {
    // The fifth entry is not a coordinate pair, so reading stops there. The expected points below
    // show that the x entries accumulate: 0, 600, 600 + 400 = 1000, then 1000 + 1000 = 2000.
    ztk_test::UseTerrainFile(ztk_test::EngineHarness::dataHome(),
                             "0,250 600,250 400,290 1000,250 hills 500,400");
    testing::internal::CaptureStderr();
    race_run::StartHub();
    // Two runs are started so the test can show that the message is printed once per hub, not once
    // per run.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_NE(race_run::StartRun(), nullptr);
        ztk_test::EngineHarness::stepFrames(2);
        EXPECT_NE(g_ZTKCore->GetCarPtr(), nullptr);
    }
    const std::vector<std::string> told =
        LinesWith(testing::internal::GetCapturedStderr(), "landscape/landscape.file");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("reading stopped at entry 5, \"hills 500,400\""), std::string::npos)
        << told[0];

    std::vector<b2Vec2> controlPoints = {{0, 250}, {600, 250}, {1000, 290}, {2000, 250}};
    // After the last entry that was read, points every 500 from 2500 to 299500 at height 250 fill
    // out the expected ground.
    for (float x = 2500; x <= 299500; x += 500) controlPoints.push_back(b2Vec2(x, 250));
    LandscapeManager expected;
    expected.CalculateLandscape(controlPoints);
    // The whole height table must match one built from the same points.
    EXPECT_EQ(g_ZTKCore->GetYbyXVector(), expected.GetYbyXVector());
}

}  // namespace
