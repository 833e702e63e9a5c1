// Plays many games in worker processes (the engine is one per process) and gathers their lines.
#pragma once

#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/autoplay/autoplay_options.h"

namespace autoplay {

struct SweepResult {
    std::vector<nlohmann::ordered_json> lines; // in level, then seed order
    double cpuSeconds = 0;                     // user and system time of the workers
    bool workerFailed = false;                 // a worker died: its game is a "crashed" line
};

// Every level with every seed; a progress line on `progress` unless quiet. Stalled games leave a scenario
// in options.replays.
SweepResult runSweep(const AutoplayOptions& options, std::ostream& progress);

} // namespace autoplay
