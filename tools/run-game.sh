#!/usr/bin/env bash
# Starts the desktop game, or explains what to do where there is no display.
exe=$1; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run headless with '$(dirname "$exe")/pomelix-sim SCRIPT' or '$exe --headless --screenshot FILE.png'."
  exit 0
fi
exec "$exe" "$@"
