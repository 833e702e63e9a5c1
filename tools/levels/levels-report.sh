#!/usr/bin/env bash
# make levels-report: every player over every level on the held-out seeds (50 a level), the tuned players on
# the tuning seeds too, timed levels at both think times; then the report and its plot in content/.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/apt-ensure.sh python3 python3-matplotlib
BUILD=${BUILD:-build}
cmake --build "$BUILD" --target pomelix-autoplay
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
timed=$(python3 tools/levels/generate_levels.py --timed)
tuning=$(python3 -c 'import sys; sys.path.insert(0, "tools/levels"); import tune_levels; print(tune_levels.TUNING_SEEDS)')
sweep() { # SEEDS-NAME SEEDS PLAYER THINK LEVELS
  "$BUILD/tools/autoplay/pomelix-autoplay" --levels "$5" --seeds "$2" --strategy "$3" --think "$4" --jobs "$jobs" \
    --out "$out/$1-$3-$4.jsonl" --replays out/replays --quiet | tail -1
}
for player in greedy casual naive; do
  sweep heldout 9001-9050 "$player" fast 1-180
done
for player in greedy casual; do
  sweep heldout 9001-9050 "$player" slow "$timed"
  sweep tuning "$tuning" "$player" fast 1-180
  sweep tuning "$tuning" "$player" slow "$timed"
done
# Debian's interpreter, which has the plotting package.
/usr/bin/python3 tools/levels/levels_report.py "$out"
echo "wrote content/levels-report.md and content/levels-report.png"
