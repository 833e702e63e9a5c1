#!/usr/bin/env bash
# `make web`: installs what the web build needs, builds its libraries once into a cache outside the source
# tree, then the page into build-web/: index.html, pomelix.js, pomelix.wasm and the content in three packages.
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
rm -f "$out"/pomelix*.data "$out"/pomelix*.js
cp platform/web/page/* "$out/"
cp "$out/obj/pomelix.js" "$out/obj/pomelix.wasm" "$out/"
tools/web/pack-content.sh "$out"
echo "web: $out/index.html ($(du -ch "$out"/pomelix*.{js,wasm,data} | tail -1 | cut -f1) of program and content)"
