#!/usr/bin/env bash
# Installs what the web build needs: Debian's emscripten, the source packages' list, and with `test` the
# browser and puppeteer-core (into the cache folder, not the source tree). Usage: tools/web/install.sh CACHE [test]
set -euo pipefail
cache=${1:?cache folder}
here=$(cd "$(dirname "$0")" && pwd)
packages=(emscripten cmake ninja-build dpkg-dev libfast-float-dev nodejs)
[ "${2:-}" = test ] && packages+=(chromium)
# A Node.js that brings its own npm conflicts with Debian's npm package.
[ "${2:-}" = test ] && ! command -v npm >/dev/null && packages+=(npm)
"$here/../apt-ensure.sh" "${packages[@]}"

# The libraries are built from Debian's source packages of the release the machine runs.
sources=/etc/apt/sources.list.d/pomelix-web-src.sources
if [ ! -f "$sources" ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' 'Components: main' \
    'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' | $sudo tee "$sources" >/dev/null
  $sudo apt-get update -qq
fi

if [ "${2:-}" = test ] && [ ! -f "$cache/node/node_modules/puppeteer-core/package.json" ]; then
  mkdir -p "$cache/node"
  cp "$here/package.json" "$here/package-lock.json" "$cache/node/"
  (cd "$cache/node" && npm ci --no-audit --no-fund --silent)
fi
