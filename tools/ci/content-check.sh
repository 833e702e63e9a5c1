#!/usr/bin/env bash
# Fails when regenerating content/ from tools/content/ changes any committed file (the art must be reproducible),
# or when the fruit colours or the link line fail tools/content/check_colours.py.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/apt-ensure.sh python3-colorspacious python3-colormath
/usr/bin/python3 tools/content/check_colours.py

tools/content/build_content.sh --no-previews >/dev/null
changed=$(git status --porcelain --untracked-files=all -- content/)
if [ -n "$changed" ]; then
    echo "regenerating content/ changed these files; run tools/content/build_content.sh and commit them:"
    echo "$changed"
    exit 1
fi
echo "content: regenerating changes nothing"
