#!/usr/bin/env bash
# CI: the monkey on the sanitizer build, two seeded runs side by side of 50,000 input events each, every
# run bounded in time. A fault fails the step and prints the script shrunk to its few lines; a slow machine
# that plays fewer events within the bound does not (the monkey exits 3 then: time up, no fault).
# Usage: tools/ci/monkey.sh [BUILD]   (BUILD defaults to build-asan, which `make asan` leaves behind)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-asan}
events=${MONKEY_EVENTS:-50000}
seconds=${MONKEY_SECONDS:-420}
# New ground on every commit, yet reproducible: the seeds follow from the commit count and are printed.
base=${MONKEY_SEED:-$(( $(git -C "$root" rev-list --count HEAD 2>/dev/null || echo 1) * 2 ))}
out=$build/monkey
mkdir -p "$out"
cmake --build "$build" --target pomelix-monkey >/dev/null
monkey=$build/tools/monkey/pomelix-monkey
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

pids=()
for seed in "$base" $((base + 1)); do
  timeout $((seconds + 60)) "$monkey" --seed "$seed" --events "$events" --seconds "$seconds" \
    --content "$root/content" --out "$out/seed-$seed.sim" >"$out/seed-$seed.log" 2>&1 &
  pids+=($!)
done
status=0
total=0
seed=$base
for pid in "${pids[@]}"; do
  code=0
  wait "$pid" || code=$?
  if [ "$code" -eq 0 ] || [ "$code" -eq 3 ]; then
    done_events=$(sed -n 's/.*, \([0-9]*\) events, no fault/\1/p' "$out/seed-$seed.log")
    total=$((total + ${done_events:-0}))
  else
    status=1
    echo "monkey seed $seed found a fault:"
    tail -40 "$out/seed-$seed.log"
    "$monkey" --shrink "$out/seed-$seed.sim" --seed "$seed" --content "$root/content" \
      --out "$out/seed-$seed.shrunk.sim" || true
    echo "--- shrunk script (replay: pomelix-monkey --check FILE --seed $seed) ---"
    cat "$out/seed-$seed.shrunk.sim" || true
  fi
  seed=$((seed + 1))
done
echo "monkey: $total of $((2 * events)) input events played without a fault within the time bound"
exit "$status"
