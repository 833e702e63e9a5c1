#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS; fails on any crash, leak, hang or
# memory blow-up. Usage: tools/fuzz.sh SECONDS
set -euo pipefail
seconds=${1:?usage: tools/fuzz.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOMELIX_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target fuzz_targets

status=0
for target in "$build"/tests/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  seeds=$root/tests/fuzz/corpus/$name
  # New inputs go to a working corpus in the build folder; the checked-in seeds stay as they are.
  work=$build/fuzz-corpus/$name
  artifacts=$build/fuzz-artifacts/$name
  log=$build/fuzz-$name.log
  mkdir -p "$work" "$artifacts"
  set +e
  ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$seeds" >"$log" 2>&1
  rc=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  if [ "$rc" -eq 0 ]; then
    echo "fuzz $name: ok, ${runs:-0} runs in ${seconds} s, coverage ${coverage:-0}"
    continue
  fi
  status=1
  if grep -q 'ERROR: LeakSanitizer' "$log"; then kind=leak
  elif grep -q 'ERROR: libFuzzer: timeout' "$log"; then kind=hang
  elif grep -q 'out-of-memory' "$log"; then kind=out-of-memory
  else kind=crash; fi
  echo "fuzz $name: FAILED ($kind), inputs in $artifacts, log $log"
done
exit $status
