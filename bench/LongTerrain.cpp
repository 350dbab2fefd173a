// What the longest terrain a file may hold costs a run: reading and smoothing
// it with its height table, building the ground mesh, and scrolling it by one
// frame, for a file of one level step of the given length in px. Run by hand:
// build/bench_LongTerrain
#include <benchmark/benchmark.h>

#include <string>

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "EngineHarness.h"
#include "LandscapeManager.h"
#include "LandscapeSprite.h"
#include "StartEngine.h"
#include "TerrainFile.h"
#include "ZTKCore.h"

using ztk_test::EngineHarness;

namespace {

const float kTrackLength = 299000.0f;

// The game's resources with a terrain file of one level step of `step` px.
void UseTerrainOfOneStep(long step) {
    ztk_test::UseTerrainFile(EngineHarness::dataHome(),
                             "0,250 " + std::to_string(step) + ",250 500,250\n");
}

void StartHub() {
    StartEngineOrExit();
    if (!g_ZTKCore) {
        g_ZTKCore = new ZTKCore();
        g_ZTKCore->SetOriginalSizeScene(1000, 600);
    }
}

void ReadAndSmooth(benchmark::State& state) {
    StartHub();
    UseTerrainOfOneStep(state.range(0));
    LandscapeManager terrain;
    for (auto _ : state) {
        terrain.ClearLandscape();
        terrain.ReadLandscapeFromFile(kTrackLength);
        benchmark::DoNotOptimize(terrain.GetYbyXVector().data());
    }
    const double points = static_cast<double>(terrain.GetLanscapeVector().size());
    const double columns = static_cast<double>(terrain.GetYbyXVector().size());
    state.counters["points"] = points;
    state.counters["columns"] = columns;
    state.counters["MB"] = (points * sizeof(b2Vec2) + columns * sizeof(int)) / 1e6;
}

void BuildGroundMesh(benchmark::State& state) {
    StartHub();
    UseTerrainOfOneStep(state.range(0));
    LandscapeManager terrain;
    terrain.ReadLandscapeFromFile(kTrackLength);
    for (auto _ : state) {
        LandscapeSprite* ground = LandscapeSprite::create();
        ground->Init(terrain.GetLanscapeVector());
        state.PauseTiming();
        state.counters["MB"] = 2.0 * ground->GetVertexFloatCount() * sizeof(float) / 1e6;
        cocos2d::CCAutoreleasePool::sharedPool()->clear();
        state.ResumeTiming();
    }
}

void ScrollGroundOneFrame(benchmark::State& state) {
    StartHub();
    UseTerrainOfOneStep(state.range(0));
    LandscapeManager terrain;
    terrain.ReadLandscapeFromFile(kTrackLength);
    LandscapeSprite* ground = LandscapeSprite::create();
    ground->retain();
    ground->Init(terrain.GetLanscapeVector());
    float x = 0;
    for (auto _ : state) ground->SetX(x += 5);
    ground->release();
}

// The real track's length and nearly the longest step a file may hold.
void Steps(benchmark::internal::Benchmark* b) {
    for (long step : {299000L, 2096000L}) b->Arg(step);
}

}  // namespace

BENCHMARK(ReadAndSmooth)->Apply(Steps)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildGroundMesh)->Apply(Steps)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollGroundOneFrame)->Apply(Steps)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
