#!/usr/bin/env bash
# Regenerates all game art under content/ (and the contact sheet and mock-ups under out/) from tools/content/.
# Installs the Debian packages it draws with when they are missing. Usage: tools/content/build_content.sh [--no-previews]
set -euo pipefail

packages=(python3 python3-cairo python3-pil python3-numpy fonts-comfortaa)
"$(dirname "$0")/../apt-ensure.sh" "${packages[@]}"

# Debian's interpreter, where python3-cairo and python3-pil live (not a virtualenv's).
exec /usr/bin/python3 "$(dirname "$0")/build.py" "$@"
