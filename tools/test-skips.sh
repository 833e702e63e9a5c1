#!/usr/bin/env bash
# Prints how many tests ctest skipped and why, from the JUnit file it wrote (tests skip without sample files).
set -euo pipefail
results=${1:?usage: tools/test-skips.sh CTEST_JUNIT_XML}
[ -f "$results" ] || exit 0
skipped=$(grep -c '<skipped' "$results" || true)
[ "$skipped" -gt 0 ] || exit 0
echo "$skipped tests skipped:"
# gtest prints the reason on the line after "file:line: Skipped".
awk '/: Skipped$/ { if ((getline reason) > 0) print reason }' "$results" | sort | uniq -c
