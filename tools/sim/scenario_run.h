// Runs a whole script: every line read, checked and carried out in order, problems reported by line.
#pragma once

#include <istream>
#include <ostream>

#include "tools/sim/sim_options.h"

namespace sim {

// Exit status of a script: 0 when every line ran, 2 when a line was unknown or malformed, else 1 when a
// command could not act (no board, no such button, a file not written). Each problem is one line on
// `errors`, "line N: ...". Bad lines are skipped; the rest of the script still runs.
int runScenario(std::istream& script, std::ostream& dumps, std::ostream& errors, const SimOptions& options);

inline constexpr int kScriptFailed = 1;
inline constexpr int kScriptMalformed = 2;

} // namespace sim
