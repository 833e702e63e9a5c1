#!/usr/bin/env bash
# CI: a quick sweep (16 held-out seeds a level, which the tuner never plays) of the greedy and the casual
# player, timed levels at both think times, against the difficulty curve; the full sweep is make levels-report.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/apt-ensure.sh python3
BUILD=${BUILD:-build}
cmake --build "$BUILD" --target pomelix-autoplay
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
timed=$(python3 tools/levels/generate_levels.py --timed)
for player in greedy casual; do
  for think in fast slow; do
    levels=1-180
    [ "$think" = slow ] && levels=$timed
    "$BUILD/tools/autoplay/pomelix-autoplay" --levels "$levels" --seeds 9001-9016 --strategy "$player" \
      --think "$think" --jobs "$jobs" --out "$out/$player-$think.jsonl" --replays out/replays --quiet | tail -1
  done
done
python3 tools/levels/levels_guard.py "$out"
