#!/usr/bin/env bash
# clang-tidy over the game's and the engine's own sources (not tests or tools), failing on any finding.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh run
tools/apt-ensure.sh clang-tidy
cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPOMELIX_CLANG_TIDY=ON -DPOMELIX_TESTS=OFF >/dev/null
cmake --build build-tidy -j "$(nproc)" --target pomelix
echo "clang-tidy: no findings"
