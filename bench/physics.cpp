#include <benchmark/benchmark.h>

#include "RaceRun.h"

namespace {

void StartRun() {
    race_run::StartRun();
    g_ZTKCore->DoStep(ztk_test::EngineHarness::kFrameDt);
}

// One frame's physics on the real track with the gas held: the world step,
// then the road streamed around the camera, as the race loop does it.
void PhysicsFrame(benchmark::State& state) {
    if (!ztk_test::EngineHarness::start()) {
        state.SkipWithError("no GL context");
        return;
    }
    if (!g_ZTKCore) race_run::StartHub();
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

}  // namespace

BENCHMARK_MAIN();
