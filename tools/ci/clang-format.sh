#!/usr/bin/env bash
# Fails when a tracked C or C++ file differs from what clang-format makes of it with the checked-in
# .clang-format, and names each such file.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/apt-ensure.sh clang-format
report=$(mktemp)
trap 'rm -f "$report"' EXIT
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$report"; then
    grep -o '^[^:]*:' "$report" | sort -u | sed 's/:$/: not clang-formatted/'
    echo "run clang-format -i on them"
    exit 1
fi
echo "clang-format: every C and C++ file is formatted"
