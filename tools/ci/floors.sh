#!/usr/bin/env bash
# Fails when a source includes a module that its floor may not reach: the graph is tools/ci/floors.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."

git ls-files '*.cpp' '*.h' '*.c' | xargs grep -H '^#include "' | awk -v graph=tools/ci/floors.txt '
function moduleOf(path,   m, best) {
    best = ""
    for (m in known)
        if (index(path "/", m "/") == 1 && length(m) > length(best)) best = m
    return best
}
function allows(from, to,   i, n, list) {
    if (from == to || allowed[from] == "*") return 1
    n = split(allowed[from], list, " ")
    for (i = 1; i <= n; i++)
        if (to == list[i] || index(to "/", list[i] "/") == 1) return 1
    return 0
}
BEGIN {
    while ((getline line < graph) > 0) {
        sub(/#.*/, "", line)
        n = split(line, word, /[ \t]+/)
        if (n == 0 || word[1] == "") continue
        if (word[1] ~ /^@/) {
            list = ""
            for (i = 3; i <= n; i++) list = list " " word[i]
            alias[word[1]] = list
            continue
        }
        list = ""
        for (i = 2; i <= n; i++) list = list " " (word[i] in alias ? alias[word[i]] : word[i])
        known[word[1]] = 1
        allowed[word[1]] = word[2] == "*" ? "*" : list
    }
}
{
    file = substr($0, 1, index($0, ":") - 1)
    match($0, /"[^"]+"/)
    included = substr($0, RSTART + 1, RLENGTH - 2)
    from = moduleOf(file)
    if (from == "") { print file ": in no module of " graph; bad++; next }
    if (allowed[from] == "*") next
    to = moduleOf(included)
    if (to == "") { print file ": includes \"" included "\", which is in no module"; bad++; next }
    if (!allows(from, to)) { print file ": " from " may not include " to " (\"" included "\")"; bad++ }
}
END {
    if (bad) { print bad " includes break the floors (" graph ")"; exit 1 }
    print "floors: every include goes down or sideways as " graph " allows"
}'
