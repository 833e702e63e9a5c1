#!/usr/bin/env bash
# Packs content/ for the page in three parts, so that a phone downloads one picture set only:
#   pomelix-common: sounds, node files, levels and every picture without a large version;
#   pomelix-base:   the base pictures that the large set replaces;
#   pomelix-large:  the large set (content/2x), for screens past the game's threshold (launch/content_set.h).
# Each part is NAME.data and the NAME.js that loads it. Usage: tools/web/pack-content.sh OUT_FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:?output folder}
large=2x
stage=$out/obj/content-stage
rm -rf "$stage"
mkdir -p "$stage/common" "$stage/base" "$stage/large/$large"

# Sources and notes stay out of the page.
while IFS= read -r -d '' file; do
    relative=${file#content/}
    case $relative in
    "$large"/*) part=large ;;
    *) if [[ $relative != */* && -e content/$large/$relative ]]; then part=base; else part=common; fi ;;
    esac
    mkdir -p "$stage/$part/$(dirname "$relative")"
    cp "$file" "$stage/$part/$relative"
done < <(find content -type f ! -name '*.cpp' ! -name '*.h' ! -name '*.md' ! -name '*.py' -print0)

packager=$(dirname "$(readlink -f "$(command -v emcc)")")/tools/file_packager.py
[ -f "$packager" ] || packager=/usr/share/emscripten/tools/file_packager.py
for part in common base large; do
    python3 "$packager" "$out/pomelix-$part.data" --preload "$stage/$part@/content" \
        --js-output="$out/pomelix-$part.js" --no-node >/dev/null
done
