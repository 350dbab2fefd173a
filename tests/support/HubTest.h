#pragma once

#include "EngineHarness.h"
#include "ZTKCore.h"

namespace ztk_test {

// The engine headless with a fresh hub of the game's design size, which the
// test deletes again.
class HubTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_ZTKCore = new ZTKCore();
        g_ZTKCore->SetOriginalSizeScene(1000, 600);
    }
    void TearDown() override {
        delete g_ZTKCore;
        g_ZTKCore = nullptr;
    }
};

}  // namespace ztk_test
