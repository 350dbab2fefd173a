// Cost of one headless drawn frame of the race scene while the car drives on
// the real track (offscreen GL): prints the median over many frames. The world
// step and sprite placement run outside the timed part. Run by hand:
// build/bench_RaceFrame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "RaceRun.h"
#include "StartEngine.h"

using ztk_test::EngineHarness;

namespace {

ZTKWorldScene* startRun() {
    static ZTKWorldScene* scene = nullptr;
    if (scene) return scene;
    StartEngineOrExit();
    race_run::StartHub();
    scene = race_run::StartRun();
    if (!scene) {
        std::fprintf(stderr, "the race scene did not start\n");
        std::exit(1);
    }
    return scene;
}

void BM_RaceFrame(benchmark::State& state) {
    ZTKWorldScene* scene = startRun();
    std::vector<double> frameMs;
    for (auto _ : state) {
        state.PauseTiming();
        race_run::AdvanceRun(scene, true);
        state.ResumeTiming();
        auto begin = std::chrono::steady_clock::now();
        EngineHarness::stepFrame();
        // Include the GPU's work, so the figure is not just queueing.
        glFinish();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    std::nth_element(frameMs.begin(), frameMs.begin() + frameMs.size() / 2, frameMs.end());
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["ground_vertices"] = scene->m_ground->GetVertexCount();
}

}  // namespace

BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
