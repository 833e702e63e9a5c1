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

# Sources, notes and the developers' level report stay out of the page.
while IFS= read -r -d '' file; do
    relative=${file#content/}
    case $relative in
    "$large"/*) part=large ;;
    *) if [[ $relative != */* && -e content/$large/$relative ]]; then part=base; else part=common; fi ;;
    esac
    mkdir -p "$stage/$part/$(dirname "$relative")"
    cp "$file" "$stage/$part/$relative"
done < <(find content -type f ! -name '*.cpp' ! -name '*.h' ! -name '*.md' ! -name '*.py' ! -name 'levels-report.*' -print0)

# Pictures as lossless WebP under their own names (the game reads a picture by its signature): every pixel
# a drawing can reach as it was, the colour of transparent pixels no drawing samples cleared
# (tools/web/clear-hidden-pixels.py), in about half the bytes. Kept by content between builds, as
# encoding takes a while.
webp_cache=$out/obj/webp-cache
mkdir -p "$webp_cache"
export webp_cache clear=$PWD/tools/web/clear-hidden-pixels.py
find "$stage" -name '*.png' -print0 | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" bash -c '
    png=$0
    sum=$(cat "$png" "$clear" | sha256sum | cut -c1-32)
    kept=$webp_cache/$sum
    if [[ ! -f $kept ]]; then
        # To raw pixels through a quick lossless WebP, cleared, then packed hard.
        cwebp -quiet -lossless -exact -z 0 "$png" -o "$kept.raw" && dwebp -quiet "$kept.raw" -pam -o "$kept.pam" &&
            python3 "$clear" "$kept.pam" && cwebp -quiet -lossless -exact -z 6 "$kept.pam" -o "$kept.part" &&
            mv "$kept.part" "$kept" || exit 1
        rm -f "$kept.raw" "$kept.pam"
    fi
    [[ $(stat -c%s "$kept") -lt $(stat -c%s "$png") ]] && cp "$kept" "$png"
    exit 0'

packager=$(dirname "$(readlink -f "$(command -v emcc)")")/tools/file_packager.py
[ -f "$packager" ] || packager=/usr/share/emscripten/tools/file_packager.py
for part in common base large; do
    python3 "$packager" "$out/pomelix-$part.data" --preload "$stage/$part@/content" \
        --js-output="$out/pomelix-$part.js" --no-node >/dev/null
done
