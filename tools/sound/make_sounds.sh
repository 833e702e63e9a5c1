#!/usr/bin/env bash
# Regenerates every game sound into content/sound/ and prints their measurements.
# Usage: tools/sound/make_sounds.sh [OUT_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../content/sound}

# Debian's own interpreter: numpy comes from python3-numpy, not from any other Python on the PATH.
python=/usr/bin/python3
packages=(python3 python3-numpy vorbis-tools lame sox libsox-fmt-mp3 mpg123)

"$(dirname "$0")/../apt-ensure.sh" "${packages[@]}"

"$python" "$here/render.py" "$out"
"$python" "$here/measure.py" "$out"
