// The engine's log: printf-style lines to stderr, kept in memory for headless checks.
#pragma once

#include <string>
#include <vector>

namespace px {

// Writes one line (no trailing newline needed). Safe to call before an engine exists.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

// The lines logged since the last call (the latest kRecordKept at least); for the headless runner and tests.
std::vector<std::string> takeLogLines();

// Whether lines are echoed to stderr (on by default; quiet for the scenario runner's JSON output).
void setLogEcho(bool echo);

} // namespace px
