#!/usr/bin/env bash
# ThreadSanitizer over the engine's tests, which hold the picture loader's worker thread (TextureLoading).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh test
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOMELIX_TSAN=ON >/dev/null
cmake --build build-tsan -j "$(nproc)" --target platform_tests
# halt_on_error: a race fails the run instead of scrolling past.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build-tsan/tests/platform_tests --gtest_brief=1
