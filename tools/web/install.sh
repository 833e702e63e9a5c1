#!/usr/bin/env bash
# Installs what the web build needs: Debian's emscripten, the source packages' list (in the cache's own apt
# configuration), and with `test` the browser and puppeteer-core (into the cache, not the source tree).
# Usage: tools/web/install.sh CACHE [test] [check]   (check: succeeds when the cache's part is complete)
set -euo pipefail
cache=${1:?cache folder}
here=$(cd "$(dirname "$0")" && pwd)
apt=$cache/apt
node_ready() { [ "${1:-}" != test ] || [ -f "$cache/node/node_modules/puppeteer-core/package.json" ]; }
if [ "${3:-}" = check ]; then # the cache's part is there; says nothing
  # The page's own tools too: a cache filled before they were needed is complete without them.
  [ -f "$apt/lists/.updated" ] && node_ready "${2:-}" && command -v cwebp >/dev/null && command -v rsvg-convert >/dev/null
  exit
fi
packages=(emscripten cmake ninja-build dpkg-dev libfast-float-dev nodejs librsvg2-bin webp)
[ "${2:-}" = test ] && packages+=(chromium)
# A Node.js that brings its own npm conflicts with Debian's npm package.
[ "${2:-}" = test ] && ! command -v npm >/dev/null && packages+=(npm)
"$here/../apt-ensure.sh" "${packages[@]}"

# The libraries are built from Debian's source packages of the release the machine runs, listed in an apt
# configuration of the cache's own: the machine's apt sources stay as they are.
if [ ! -f "$apt/lists/.updated" ]; then
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/archives/partial"
  printf 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian %s main\n' \
    "$codename" >"$apt/sources.list"
  printf '%s\n' "Dir::Etc::SourceList \"$apt/sources.list\";" "Dir::Etc::SourceParts \"$apt/parts\";" \
    "Dir::State::Lists \"$apt/lists\";" "Dir::Cache \"$apt\";" \
    "APT::Sandbox::User \"$(id -un)\";" >"$apt/apt.conf"
  APT_CONFIG=$apt/apt.conf apt-get update -qq
  touch "$apt/lists/.updated"
fi

if ! node_ready "${2:-}"; then
  mkdir -p "$cache/node"
  cp "$here/package.json" "$here/package-lock.json" "$cache/node/"
  (cd "$cache/node" && npm ci --no-audit --no-fund --silent)
fi
