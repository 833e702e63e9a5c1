#!/usr/bin/env bash
# Regenerates every game sound into content/sound/ and prints their measurements.
# Usage: tools/sound/make_sounds.sh [OUT_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../content/sound}

# Debian's own interpreter: numpy comes from python3-numpy, not from any other Python on the PATH.
python=/usr/bin/python3
packages=(python3 python3-numpy vorbis-tools lame sox libsox-fmt-mp3 mpg123)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$python" "$here/render.py" "$out"
"$python" "$here/measure.py" "$out"
