#!/usr/bin/env bash
# Installs the named Debian packages that are not installed yet. Usage: tools/apt-ensure.sh PACKAGE...
set -euo pipefail

missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
# An install cut short before (a first `make run` stopped midway) leaves packages for dpkg to finish first.
[ -z "$(dpkg --audit 2>/dev/null)" ] || $sudo dpkg --configure -a
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
