#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "CCFileUtils.h"
#include "ZTKCore.h"
#include "ZTKSettings.h"

namespace {

// Keeps the save file of the benchmark away from the player's.
void UseScratchDataFolder() {
    static std::string folder;
    if (!folder.empty()) return;
    char pattern[] = "/tmp/ztk-bench-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    cocos2d::CCFileUtils::purgeFileUtils();
}

// The whole track as a run loads it: read, extend to 299 widths, smooth.
void GenerateLandscape(benchmark::State& state) {
    UseScratchDataFolder();
    cocos2d::CCFileUtils::sharedFileUtils()->setResourceRootPath("app/native/Resources/");
    ZTKCore hub;
    hub.SetOriginalSizeScene(1000, 600);
    for (auto _ : state) {
        hub.GenerateLandscape();
        benchmark::DoNotOptimize(hub.GetYbyXVector().data());
    }
    state.counters["points"] = static_cast<double>(hub.GetLandscapeVector().size());
    state.counters["columns"] = static_cast<double>(hub.GetYbyXVector().size());
}
BENCHMARK(GenerateLandscape)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// One save of changed progress: the file rewritten, flushed to the disk and
// renamed into place, its folder flushed. The scratch folder is on the disk
// of /tmp.
void SaveProgress(benchmark::State& state) {
    UseScratchDataFolder();
    ZTKSettings store;
    store.Refresh();
    int money = 0;
    for (auto _ : state) store.SetMoneyCount(++money);
}
BENCHMARK(SaveProgress)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A save of what the file holds already, as most of a run's saves of its
// coins are: the file is only looked at.
void SaveUnchangedProgress(benchmark::State& state) {
    UseScratchDataFolder();
    ZTKSettings store;
    store.Refresh();
    for (auto _ : state) store.SetMoneyCount(7);
}
BENCHMARK(SaveUnchangedProgress)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
