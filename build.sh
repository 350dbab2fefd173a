#!/usr/bin/env bash
# One entry point for players and developers:
#   ./build.sh run    install packages, build, start the game
#   ./build.sh test   install packages, build with warnings as errors, run every test;
#                     then build with the sanitizers and the fuzz targets, run it all again
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)

case "${1:-}" in
run)
    tools/setup-packages.sh
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs" --target ztk
    exec build/ztk
    ;;
test)
    tools/setup-packages.sh test
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZTK_WERROR=ON
    cmake --build build -j "$jobs"
    (cd build && ctest --output-on-failure -j "$jobs")
    # Again with clang, under AddressSanitizer and UndefinedBehaviorSanitizer,
    # where any report fails its test, and with every fuzz target given a short
    # fixed number of runs on its corpus. The resource checks ran above.
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZTK_SANITIZE=ON -DZTK_FUZZ=ON
    cmake --build build-sanitize -j "$jobs"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0"
    cd build-sanitize
    # This LeakSanitizer misreads the dynamic TLS of a thread that has loaded
    # many libraries (Mesa's) and crashes at exit. Left unfollowed, that TLS is
    # no root of the scan, which can only add reports, never hide a leak.
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    exec ctest --output-on-failure -j "$jobs" -E '^resources_(are_generated|preview)$'
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
