#include <benchmark/benchmark.h>

#include "RaceRun.h"
#include "StartEngine.h"
#include "TerrainFile.h"

namespace {

// The engine and the hub, once per process.
void StartHub() {
    StartEngineOrExit();
    if (!g_ZTKCore) race_run::StartHub();
}

void StartRun() {
    race_run::StartRun();
    g_ZTKCore->DoStep(ztk_test::EngineHarness::kFrameDt);
}

// One frame's physics on the real track with the gas held: the world step,
// then the road streamed around the camera, as the race loop does it.
void PhysicsFrame(benchmark::State& state) {
    StartHub();
    StartRun();
    int frames = 0;
    for (auto _ : state) {
        race_run::PhysicsStep();
        g_ZTKCore->GetCarPtr()->PedalGasPush();
        // A minute of driving, then a fresh run, so the track stays representative.
        if (++frames == 3600) {
            state.PauseTiming();
            StartRun();
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(PhysicsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The road streamed with the camera at x 105,000 over level road at height 0,
// which has no pieces: every piece behind the camera has been cut.
void StreamOverRoadWithoutPieces(benchmark::State& state) {
    StartHub();
    ztk_test::UseTerrainFile(ztk_test::EngineHarness::dataHome(), "0,250 3000,250 10,0 200000,0");
    StartRun();
    for (float camera = 0; camera < 105000; camera += 500) g_ZTKCore->SetPhysicsRoadX0(camera);
    for (auto _ : state) g_ZTKCore->SetPhysicsRoadX0(105000);
}
BENCHMARK(StreamOverRoadWithoutPieces)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
