#!/usr/bin/env bash
# CI: a quick greedy sweep (8 seeds a level) against the difficulty curve; the full sweep is make levels-report.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/apt-ensure.sh python3
BUILD=${BUILD:-build}
cmake --build "$BUILD" --target pomelix-autoplay
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$BUILD/tools/autoplay/pomelix-autoplay" --levels 1-180 --seeds 1-8 --jobs "$jobs" --out "$out/games.jsonl" \
  --replays out/replays --quiet | tail -2
python3 tools/levels/levels_guard.py "$out/games.jsonl"
