#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# Usage: tools/install-deps.sh [run|test]
set -euo pipefail

build=(cmake g++ make pkg-config ninja-build libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpugixml-dev zlib1g-dev libpng-dev libjpeg-dev libzstd-dev libwebp-dev libfast-float-dev nlohmann-json3-dev libasound2-dev)
test=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev openjdk-17-jdk-headless xvfb xauth xdotool)

wanted=("${build[@]}")
[ "${1:-run}" = test ] && wanted+=("${test[@]}")

exec "$(dirname "$0")/apt-ensure.sh" "${wanted[@]}"
