// A save file carried into one second of a run: the hub reads it at start-up,
// a run of its car starts the way the garage starts one, and sixty frames of
// the race loop run with the gas pedal held down by a touch. Whatever the file
// holds, the car stays in the world and the coins stay a balance.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "CCDirector.h"
#include "CCScene.h"
#include "Car.h"
#include "EngineHarness.h"
#include "ZTKCore.h"
#include "ZTKWorldScene.h"

using ztk_test::EngineHarness;

namespace {

const int kFramesOfTheRun = 60;
const cocos2d::CCPoint kGasPedal(750, 250);

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

bool IsFinite(const b2Vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Leaves the run for an empty scene, so the run's scene goes before the hub.
void EndRun() {
    cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
    director->resume();
    director->replaceScene(cocos2d::CCScene::create());
    EngineHarness::stepFrame();
    delete g_ZTKCore;
    g_ZTKCore = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = EngineHarness::start();
    if (!started) __builtin_trap();
    const std::string folder = EngineHarness::dataHome() + "/ztk";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/data.data", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    g_ZTKCore = new ZTKCore();
    g_ZTKCore->SetOriginalSizeScene(1000, 600);
    g_ZTKCore->GenerateLandscape();
    g_ZTKCore->ReInitWorld();
    g_ZTKCore->GoToScene(ZTKSceneWorld);
    EngineHarness::stepFrame();
    ZTKWorldScene* run = g_ZTKCore->GetMainWorldScene();
    Require(run != nullptr);

    EngineHarness::touchBegin(1, kGasPedal);
    for (int frame = 0; frame < kFramesOfTheRun; ++frame) {
        run->update(EngineHarness::kFrameDt);
        if (g_ZTKCore->GetMainWorldScene() != run) break;  // the run ended and left
    }
    EngineHarness::touchEnd(1, kGasPedal);
    if (Car* car = g_ZTKCore->GetCarPtr()) {
        Require(IsFinite(car->GetBodyPos()) && IsFinite(car->GetFrontWheelPos()) &&
                IsFinite(car->GetBackWheelPos()) && IsFinite(car->GetHeadOfDriverPos()));
    }
    Require(g_ZTKCore->GetMoneyCount() >= 0 && g_ZTKCore->GetNewCoinsCount() >= 0);
    EndRun();
    return 0;
}
