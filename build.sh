#!/usr/bin/env bash
# One entry point for players and developers:
#   ./build.sh run    install packages, build, start the game
#   ./build.sh test   install packages, build with warnings as errors, run every test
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
    tools/setup-packages.sh generator
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZTK_WERROR=ON
    cmake --build build -j "$jobs"
    cd build
    exec ctest --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
