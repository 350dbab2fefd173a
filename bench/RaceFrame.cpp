// Cost of a race frame on the real track with the gas pedal held by a touch,
// measured two ways side by side on the same runs: the scene's loop alone (one
// update, nothing drawn) and a whole drawn frame (actions, the loop, drawing
// and the GPU's work, headless). The counters are the medians; a run that
// ends is followed by a new one. Run by hand: build/bench_RaceFrame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "LandscapeSprite.h"
#include "RaceRun.h"
#include "StartEngine.h"

using ztk_test::EngineHarness;

namespace {

const int kGasFinger = 0;

ZTKWorldScene* StartRunWithGas() {
    if (g_ZTKCore->IsPause()) g_ZTKCore->Resume();
    ZTKWorldScene* scene = race_run::StartRun();
    if (!scene) {
        std::fprintf(stderr, "the race scene did not start\n");
        std::exit(1);
    }
    const cocos2d::CCPoint gas = scene->m_gasZone.origin + cocos2d::ccp(100, 100);
    EngineHarness::touchEnd(kGasFinger, gas);
    EngineHarness::touchBegin(kGasFinger, gas);
    return scene;
}

template <typename Work>
double Milliseconds(Work work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_RaceFrame(benchmark::State& state) {
    StartEngineOrExit();
    if (!g_ZTKCore) race_run::StartHub();
    ZTKWorldScene* scene = StartRunWithGas();
    std::vector<double> loopMs, drawnMs;
    for (auto _ : state) {
        if (g_ZTKCore->IsPause()) {
            state.PauseTiming();
            scene = StartRunWithGas();
            state.ResumeTiming();
        }
        loopMs.push_back(Milliseconds([&] { scene->update(EngineHarness::kFrameDt); }));
        drawnMs.push_back(Milliseconds([] {
            EngineHarness::stepFrame();
            glFinish();
        }));
    }
    state.counters["loop_median_ms"] = Median(loopMs);
    state.counters["drawn_median_ms"] = Median(drawnMs);
    state.counters["ground_vertices"] = scene->m_ground->GetVertexCount();
}

}  // namespace

BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->MinTime(5.0);

BENCHMARK_MAIN();
