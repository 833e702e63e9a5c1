#!/usr/bin/env bash
# Plays a short session by mouse in the desktop window under a virtual X display (xdotool), records it
# with --record, and replays the recording headless: pomelix-sim exits 0 only when every state the window
# showed ('expect' lines) is reached again.
# Usage: tools/sim/mouse-session.sh [BUILD_DIR] [RECORDING]   (default: build, BUILD_DIR/mouse-session.sim)
# Env: SIZE (the window asked for, of the 3:5 shape the clicks are placed for: 480x800, the default, or
# 960x1600), SCREEN (the virtual display, default 1280x1024): a window taller than the screen opens shrunk
# to fit, and the recording replays in the frame it opened at.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
recording=${2:-$build/mouse-session.sim}
size=${SIZE:-480x800}
screen=${SCREEN:-1280x1024}
tools/apt-ensure.sh xvfb xauth xdotool >/dev/null

settings=$(mktemp -d)
xvfb=
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$settings"' EXIT
# Xvfb takes a display number no other server holds and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$settings/display" 2>"$settings/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$settings/display" ] && break; sleep 0.1; done
[ -s "$settings/display" ] || { echo "mouse-session: Xvfb did not start" >&2; cat "$settings/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$settings/display")

"$build/pomelix" --size "$size" --settings "$settings/settings.txt" --record "$recording" 2>"$settings/log" &
game=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Pomelix$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "mouse-session: the window did not open" >&2; cat "$settings/log" >&2; exit 1; }

# The points below are design units of a 480 x 800 layout (y down): Play, level 1, then the first hinted
# link. A 3:5 window of another size, asked for or shrunk, shows that layout scaled by its width.
sleep 3
width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
at() { echo $(( $1 * width / 480 )) $(( $2 * width / 480 )); }
move() { xdotool mousemove --window "$window" $(at "$1" "$2") "${@:3}"; }
move 240 588 click 1
sleep 1.5
move 80 180 click 1
sleep 5
move 180 340 mousedown 1
for x in 200 220 240 260 280 300; do sleep 0.05; move "$x" 340; done
xdotool mouseup 1
sleep 3
xdotool key --window "$window" Escape
sleep 1.5
kill -TERM "$game" # SDL turns it into a quit: the recording ends with its final state
wait "$game"

"$build/tools/sim/pomelix-sim" "$recording" >"$settings/replay.json"
echo "mouse-session: $(grep -c '^touch' "$recording") touches and $(grep -c '^expect' "$recording") recorded" \
    "states replayed headless from $recording (window $size asked for, $(sed -n 's/^frame //p' "$recording")" \
    "recorded, screen $screen)"
