#!/usr/bin/env bash
# `make web-serve`: the built page on http://127.0.0.1:${PORT:-8080}/ until Ctrl-C.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec node tools/web/serve.cjs "${POMELIX_WEB_OUT:-build-web}" "${PORT:-8080}"
