// A whole run played through the gas pedal alone, until it ends by itself.
// Writes two pictures into the build folder for a person to look at: the run
// mid-way and its end-of-run box.
#include <algorithm>
#include <cstdlib>

#include "RaceSceneTest.h"

using namespace cocos2d;
using namespace race_test;

namespace {

class ScriptedRunTest : public RaceSceneTest {
  protected:
    int CoinsOnScreen() {
        int count = 0;
        for (CCSprite* coin : m_scene->m_coinSprites)
            count += coin && coin->getPositionX() > 0 && coin->getPositionX() < 1000;
        return count;
    }
    bool ALegendShows() {
        return m_scene->m_centreLegend->isVisible() || m_scene->m_leftLegend->isVisible() ||
               m_scene->m_rightLegend->isVisible();
    }
};

TEST_F(ScriptedRunTest, TheGasPedalAloneDrivesARunToItsEndOfRunBox) {
    srand(1);  // the coins of a run this test was looked at with
    Start();
    ASSERT_EQ(0, g_ZTKCore->GetMoneyCount());
    EngineHarness::touchBegin(0, kGasPoint);
    int furthest = 0;
    bool pictured = false;
    for (int frame = 0; frame < 20000 && !g_ZTKCore->IsPause(); ++frame) {
        EngineHarness::stepFrame();
        ASSERT_EQ(m_scene, g_ZTKCore->GetMainWorldScene());
        ASSERT_TRUE(m_scene->m_gasPressed);
        furthest = std::max(furthest, g_ZTKCore->GetNewDistance());
        if (!pictured && CoinsOnScreen() >= 3 && ALegendShows()) {
            EXPECT_TRUE(EngineHarness::savePNG("scripted_run_mid_way.png"));
            pictured = true;
        }
    }
    ASSERT_TRUE(g_ZTKCore->IsPause()) << "the run did not end by itself";
    ASSERT_NE(nullptr, Box());
    EXPECT_TRUE(Box()->isVisible());
    EngineHarness::stepFrame();
    EXPECT_TRUE(EngineHarness::savePNG("scripted_run_end_of_run_box.png"));
    EXPECT_TRUE(pictured) << "no frame showed coins and a legend";

    EXPECT_GT(furthest, 0);
    EXPECT_EQ(furthest, StoredBestDistance());
    EXPECT_EQ(g_ZTKCore->GetNewCoinsCount(), g_ZTKCore->GetMoneyCount());
    EXPECT_EQ(g_ZTKCore->GetMoneyCount(), StoredCoins());
    RecordProperty("furthest_metres", furthest);
    RecordProperty("coins", g_ZTKCore->GetNewCoinsCount());
}

}  // namespace
