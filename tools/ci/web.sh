#!/usr/bin/env bash
# CI: the web build and its page tests in headless Chromium, bounded in time. The libraries' cache may
# survive between runs on one machine; without it the step builds them (about 6 minutes on 2 cores).
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS=${JOBS:-$(nproc)} timeout 1500 tools/web/test.sh
