#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# Usage: tools/install-deps.sh [run|test]
set -euo pipefail

build=(cmake g++ make pkg-config ninja-build libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpugixml-dev zlib1g-dev libzstd-dev)
test=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev openjdk-17-jdk-headless xvfb xauth)

wanted=("${build[@]}")
[ "${1:-run}" = test ] && wanted+=("${test[@]}")

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
