#!/usr/bin/env bash
# Installs the Debian packages the project needs. Idempotent: packages already
# present are not touched. Works as root or through sudo.
#   tools/setup-packages.sh            build and run the game
#   tools/setup-packages.sh generator  also what tools/generate-resources needs
#   tools/setup-packages.sh test       also the generator's and the fuzz targets'
#                                      (clang with libFuzzer), for ./build.sh test
set -euo pipefail

packages=(
    build-essential cmake pkg-config clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libbox2d-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
)
generator_packages=(
    python3 python3-pil python3-numpy sox lame
    fonts-dejavu-core fonts-comic-neue
)
fuzz_packages=(clang-14 libclang-rt-14-dev)

case "${1:-}" in
generator) packages+=("${generator_packages[@]}") ;;
test) packages+=("${generator_packages[@]}" "${fuzz_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
