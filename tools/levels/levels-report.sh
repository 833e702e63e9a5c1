#!/usr/bin/env bash
# make levels-report: both players over every level with 50 seeds, then the report and its plot in content/.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/apt-ensure.sh python3 python3-matplotlib
BUILD=${BUILD:-build}
cmake --build "$BUILD" --target pomelix-autoplay
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for strategy in greedy naive; do
  "$BUILD/tools/autoplay/pomelix-autoplay" --levels 1-180 --seeds 1-50 --strategy "$strategy" --jobs "$jobs" \
    --out "$out/$strategy.jsonl" --replays out/replays > "$out/$strategy.txt"
  tail -2 "$out/$strategy.txt"
done
# Debian's interpreter, which has the plotting package.
/usr/bin/python3 tools/levels/levels_report.py "$out/greedy.jsonl" "$out/naive.jsonl"
echo "wrote content/levels-report.md and content/levels-report.png"
