#!/usr/bin/env bash
# Process CPU of games left at rest in a window under Xvfb, as a share of one core: each executable in
# turn, five interleaved repetitions, min and median, and each one's median against the first's. A game
# is measured on its first screen (the main menu for ours); with -p, GAME is a pomelix-sim that plays the
# script in its window first (bench/board-at-rest.sim leaves a board with a pulsing booster). Set-ups:
# A (default) SDL_RENDER_DRIVER=software, B the same without framebuffer acceleration, C
# SDL_RENDER_DRIVER=opengl. -w is the time to wait before measuring (loading, the script).
# Usage: bench/rest-cpu.sh [-s A|B|C] [-r REPETITIONS] [-t SECONDS] [-w SECONDS] [-p SCRIPT] GAME [GAME...]
set -euo pipefail
# Under a virtual display of its own, whatever display this shell has.
[ -n "${REST_CPU_XVFB:-}" ] || exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env REST_CPU_XVFB=1 "$0" "$@"
setup=A repetitions=5 seconds=10 warmup=4 script=
while getopts "s:r:t:w:p:" opt; do
    case $opt in
    w) warmup=$OPTARG ;;
    p) script=$(realpath "$OPTARG") ;;
    s) setup=$OPTARG ;;
    r) repetitions=$OPTARG ;;
    t) seconds=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { grep "^# Usage" "$0" >&2; exit 2; }
case $setup in
A) export SDL_RENDER_DRIVER=software ;;
B) export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ;;
C) export SDL_RENDER_DRIVER=opengl ;;
*) echo "rest-cpu: set-up A, B or C" >&2; exit 2 ;;
esac
export SDL_AUDIODRIVER=dummy

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ticks=$(getconf CLK_TCK)
# CPU seconds of a process and all its threads, from /proc.
cpu() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }

for r in $(seq "$repetitions"); do
    i=0
    for game in "$@"; do
        i=$((i + 1))
        if [ -n "$script" ]; then
            "$game" --window "$script" >"$work/log-$i" 2>&1 &
        else
            "$game" --settings "$work/settings-$i.txt" >"$work/log-$i" 2>&1 &
        fi
        pid=$!
        sleep "$warmup"
        before=$(cpu "$pid")
        sleep "$seconds"
        after=$(cpu "$pid")
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        echo "$i $(awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { print (b - a) / s * 100 }')" >>"$work/shares"
    done
done

i=0
first=
for game in "$@"; do
    i=$((i + 1))
    read -r min median < <(awk -v i="$i" '$1 == i { print $2 }' "$work/shares" | sort -g |
        awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print v[1], m }')
    [ -n "$first" ] || first=$median
    printf '%s  set-up %s  %% of a core over %s s, %s repetitions: min %.1f  median %.1f  (median / first: %.3f)\n' \
        "$game" "$setup" "$seconds" "$repetitions" "$min" "$median" "$(awk -v a="$median" -v b="$first" 'BEGIN { print (b > 0 ? a / b : 0) }')"
done
