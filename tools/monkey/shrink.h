// Shrinking a failing script: lines are dropped while the script still fails in the same way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sim/sim_options.h"

namespace monkey {

// How a script ends when run in a child process: "" when it passes, else the finding's kind, "crash"
// for a sanitizer report or a signal, "hang" past the time limit.
std::string outcomeOf(const std::vector<std::string>& lines, const sim::SimOptions& options);
// The shortest script found, by dropping ever smaller runs of lines, that ends as `lines` ends.
std::vector<std::string> shrink(std::vector<std::string> lines, const sim::SimOptions& options);

} // namespace monkey
