#pragma once

#include <cstdio>
#include <cstdlib>

#include "EngineHarness.h"

// Starts the engine headless, once per process; without a GL context a frame
// bench has nothing to time, so it ends there.
inline void StartEngineOrExit() {
    if (ztk_test::EngineHarness::start()) return;
    std::fprintf(stderr, "no GL context\n");
    std::exit(1);
}
