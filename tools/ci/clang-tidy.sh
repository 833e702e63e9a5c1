#!/usr/bin/env bash
# clang-tidy over the game's and the engine's own sources (not tests or tools), failing on any finding;
# reuses the build folder of `make test` (only its compile_commands.json), so nothing is compiled again.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh test
tools/apt-ensure.sh clang-tidy
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOMELIX_CLANG_TIDY=ON >/dev/null
cmake --build build --target clang-tidy
echo "clang-tidy: no findings"
