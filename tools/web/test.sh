#!/usr/bin/env bash
# `make web-test`: builds the page, serves it on 127.0.0.1 and plays it in Debian's headless Chromium by
# touch (tests/web/). Screenshots go to POMELIX_SHOTS_DIR, else build-web/shots.
set -euo pipefail
cd "$(dirname "$0")/../.."
cache=${POMELIX_WEB_CACHE:-$HOME/.cache/pomelix-web}
tools/web/build.sh test
export NODE_PATH=$cache/node/node_modules
export CHROMIUM=${CHROMIUM:-$(command -v chromium)}
export POMELIX_WEB_DIR=$PWD/${POMELIX_WEB_OUT:-build-web}
timeout 900 node --test --test-concurrency=1 tests/web/
