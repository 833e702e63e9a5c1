#!/usr/bin/env bash
# `make web`: installs what the web build needs, builds its libraries once into a cache outside the source
# tree, then the page into build-web/: index.html, pomelix.js, pomelix.wasm, the content in three packages,
# the app's manifest and icons, and the service worker of this release, with precompressed copies.
# Usage: tools/web/build.sh [test]   (test also installs the browser and puppeteer-core for `make web-test`)
set -euo pipefail
cd "$(dirname "$0")/../.."
cache=${POMELIX_WEB_CACHE:-$HOME/.cache/pomelix-web}
out=${POMELIX_WEB_OUT:-build-web}
jobs=${JOBS:-$(nproc)}
# Debian's emscripten finds its JavaScript tools (acorn among them) only through Debian's node folder.
export NODE_PATH=/usr/share/nodejs

# The cache is shared by every checkout on the machine: while a page links against it nobody rebuilds it,
# and only one run at a time fills it.
mkdir -p "$cache"
exec 9>"$cache/lock"
flock -s 9
if ! tools/web/build-deps.sh "$cache" check || ! tools/web/install.sh "$cache" "${1:-}" check; then
  flock -u 9
  flock 9
  tools/web/install.sh "$cache" "${1:-}"
  JOBS=$jobs tools/web/build-deps.sh "$cache"
  flock -s 9
fi
mkdir -p "$out"
if [ ! -f "$out/obj/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$out/obj" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOMELIX_TESTS=OFF \
    -DCMAKE_PREFIX_PATH="$cache/prefix" -DCMAKE_FIND_ROOT_PATH="$cache/prefix" >"$out/cmake.log" 2>&1 ||
    { tail -30 "$out/cmake.log" >&2; exit 1; }
fi
cmake --build "$out/obj" -j "$jobs"
find "$out" -maxdepth 1 -type f ! -name cmake.log -delete
cp platform/web/page/* "$out/"
rm "$out/service-worker.js" # written for the release below
cp "$out/obj/pomelix.js" "$out/obj/pomelix.wasm" "$out/"
# The installed app's icons, drawn from the page's own.
rsvg-convert -w 192 -h 192 platform/web/page/icon.svg -o "$out/icon-192.png"
rsvg-convert -w 512 -h 512 platform/web/page/icon.svg -o "$out/icon-512.png"
rsvg-convert -w 512 -h 512 platform/web/page/icon-maskable.svg -o "$out/icon-maskable-512.png"
rsvg-convert -w 180 -h 180 platform/web/page/icon-maskable.svg -o "$out/apple-touch-icon.png"
tools/web/pack-content.sh "$out"
node tools/web/release.cjs "$out" platform/web/page/service-worker.js
echo "web: $out/index.html ($(du -ch "$out"/pomelix*.{js,wasm,data} | tail -1 | cut -f1) of program and content)"
