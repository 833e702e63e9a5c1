#!/usr/bin/env bash
# Starts the desktop game, or explains what to do where there is no display (the game says the same).
exe=$1; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open. Run headless:"
  echo "  $exe --headless --screenshot FILE.png [--frames N | --seconds S]"
  sim="$(dirname "$exe")/tools/sim/pomelix-sim"
  [ -x "$sim" ] && echo "  $sim SCRIPT"
  echo "  or under a virtual display: xvfb-run -a -s '-screen 0 1280x1024x24' $exe"
  exit 0
fi
exec "$exe" "$@"
