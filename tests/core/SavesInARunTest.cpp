// The real race loop saves the coin balance every fifth frame; the disk sees
// a write only when the progress has changed since the last one.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "RaceRun.h"
#include "StepHook.h"

namespace {

using Step = ProgressFile::Step;
using ztk_test::EngineHarness;

// What the run changes in the save file: the coins, and the best distance as
// it grows.
std::pair<int, int> RunProgress() {
    return {g_ZTKCore->GetMoneyCount(), g_ZTKCore->GetBestDistanceForWorld(ZTKWorldGreen)};
}

class SavesInARunTest : public ztk_test::EngineTest {
  protected:
    void TearDown() override {
        delete g_ZTKCore;
        g_ZTKCore = nullptr;
    }
};

TEST_F(SavesInARunTest, RunWritesTheFileOnlyWhenItsProgressChanges) {
    race_run::StartHub();
    ZTKWorldScene* run = race_run::StartRun();
    ASSERT_NE(run, nullptr);
    const cocos2d::CCPoint gas = run->m_gasZone.origin + cocos2d::ccp(100, 100);
    std::vector<Step> steps;
    ScopedStepHook hook(RecordInto(&steps));
    EngineHarness::touchBegin(1, gas);
    std::pair<int, int> progress = RunProgress();
    int changes = 0;
    for (int frame = 0; frame < 600 && !run->m_messageBox; ++frame) {
        run->update(EngineHarness::kFrameDt);  // the loop alone: nothing drawn
        changes +=
            (RunProgress().first != progress.first) + (RunProgress().second != progress.second);
        progress = RunProgress();
    }
    EngineHarness::touchEnd(1, gas);
    ASSERT_EQ(run->m_messageBox, nullptr) << "the run lasts the whole count";

    const auto saves = std::count(steps.begin(), steps.end(), Step::Save);
    const auto writes = std::count(steps.begin(), steps.end(), Step::Create);
    EXPECT_GE(saves, 100) << "the loop asks for a save every fifth frame";
    EXPECT_LE(writes, changes) << "and writes only what changed";
    EXPECT_GT(writes, 0) << "the run saves what it gains";
}

}  // namespace
