#!/usr/bin/env bash
# Process CPU of games in a window under Xvfb, as a share of one core, and their resident memory: each
# game in turn, five interleaved repetitions, min and median, and each one's median against the first's.
# A GAME is a command line in one argument; its words that begin with "+" are keys (xdotool names) sent
# to its window once it is open ("+Return" starts a game from its menu). Ours stays on its first screen,
# the main menu; pomelix-sim --window SCRIPT plays the script first (bench/board-at-rest.sim leaves a board
# with a pulsing booster, bench/held-link.sim holds a link). Set-ups: A (default) SDL_RENDER_DRIVER=software,
# B the same without framebuffer acceleration, C SDL_RENDER_DRIVER=opengl. -w is the time to wait before
# measuring (loading, a script). Memory is read at the end of each measurement: anonymous RSS (the
# process's own pages) and peak RSS.
# Usage: bench/rest-cpu.sh [-s A|B|C] [-r REPETITIONS] [-t SECONDS] [-w SECONDS] GAME [GAME...]
set -euo pipefail
# Under a virtual display of its own, whatever display this shell has, large enough for a 1080x1920 window.
[ -n "${REST_CPU_XVFB:-}" ] || exec xvfb-run -a -s "-screen 0 1920x2048x24 -nolisten tcp" env REST_CPU_XVFB=1 "$0" "$@"
setup=A repetitions=5 seconds=10 warmup=4
while getopts "s:r:t:w:" opt; do
    case $opt in
    s) setup=$OPTARG ;;
    r) repetitions=$OPTARG ;;
    t) seconds=$OPTARG ;;
    w) warmup=$OPTARG ;;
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
        command=() keys=()
        for word in $game; do
            if [[ $word == +* ]]; then keys+=("${word#+}"); else command+=("$word"); fi
        done
        # A fresh settings folder each run, so that no run starts where the last one left off.
        mkdir -p "$work/data-$i-$r"
        XDG_DATA_HOME="$work/data-$i-$r" "${command[@]}" >"$work/log-$i" 2>&1 &
        pid=$!
        if [ ${#keys[@]} -gt 0 ]; then
            sleep 3
            window=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -n 1)
            for key in "${keys[@]}"; do
                [ -n "$window" ] && xdotool key --window "$window" "$key"
                sleep 0.5
            done
        fi
        sleep "$warmup"
        before=$(cpu "$pid")
        sleep "$seconds"
        after=$(cpu "$pid")
        anon=$(awk '/^RssAnon:/ { print $2 / 1024 }' "/proc/$pid/status")
        peak=$(awk '/^VmHWM:/ { print $2 / 1024 }' "/proc/$pid/status")
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        share=$(awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { print (b - a) / s * 100 }')
        echo "$i $share $anon $peak" >>"$work/runs"
    done
done

# Min and median of column $2 of game $1's runs.
stats() {
    awk -v i="$1" -v c="$2" '$1 == i { print $c }' "$work/runs" | sort -g |
        awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print v[1], m }'
}
i=0
first=
for game in "$@"; do
    i=$((i + 1))
    read -r min median < <(stats "$i" 2)
    read -r anonMin anon < <(stats "$i" 3)
    read -r peakMin peak < <(stats "$i" 4)
    [ -n "$first" ] || first=$median
    printf '%s\n  set-up %s, %s repetitions: %% of a core over %s s min %.1f median %.1f (median / first: %.3f); ' \
        "$game" "$setup" "$repetitions" "$seconds" "$min" "$median" \
        "$(awk -v a="$median" -v b="$first" 'BEGIN { print (b > 0 ? a / b : 0) }')"
    printf 'anonymous RSS min %.1f median %.1f MiB; peak RSS min %.1f median %.1f MiB\n' "$anonMin" "$anon" "$peakMin" "$peak"
done
