#!/usr/bin/env bash
# Fails when a tracked source, script or build file does not open with a line saying what it is for.
set -euo pipefail
cd "$(dirname "$0")/../.."

missing=0
while IFS= read -r file; do
    [ -s "$file" ] || continue # empty package markers say nothing
    first=$(head -n 1 "$file")
    [[ "$first" == '#!'* ]] && first=$(sed -n 2p "$file")
    case "$file" in
    *.cpp | *.h | *.c | *.java | *.js) pattern='^// [^ ]' ;;
    *.py) pattern='^(# [^ ]|"""[^ ])' ;;
    *) pattern='^# [^ ]' ;;
    esac
    if ! [[ "$first" =~ $pattern ]]; then
        echo "$file: no purpose line at the top (found: ${first:0:60})"
        missing=$((missing + 1))
    fi
done < <(git ls-files '*.cpp' '*.h' '*.c' '*.java' '*.js' '*.py' '*.sh' '*.cmake' '*CMakeLists.txt' '*.sim' \
    Makefile .ci/run)

if [ "$missing" -gt 0 ]; then
    echo "$missing files without a purpose line"
    exit 1
fi
echo "purpose lines: every file has one"
