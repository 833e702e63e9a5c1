// The player's command line: levels, seeds, strategy, pace, jobs and where the results go.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "tools/autoplay/game_player.h"

namespace autoplay {

struct AutoplayOptions {
    std::vector<int> levels;
    std::vector<uint32_t> seeds;
    Strategy strategy = Strategy::Greedy;
    ThinkTime think = kFastThinker;
    int jobs = 1;
    std::filesystem::path out;     // JSON lines; standard output when empty
    std::filesystem::path replays; // scenarios of stalled games; beside `out` when empty
    std::filesystem::path contentDir;
    bool quiet = false; // no progress line
    bool help = false;  // --help: the usage and nothing else
    // From --tables FILE: lines "leveldata N TEXT" and "layout N TEXT" standing in for table entries.
    std::map<int, std::string> levelEntries;
    std::map<int, std::string> layoutEntries;
};

// The options, or the message for a bad command line. Ranges are written "1-180" or "3,7,10-12".
std::variant<AutoplayOptions, std::string> parseAutoplayOptions(const std::vector<std::string>& args,
                                                                const std::filesystem::path& defaultContent);

inline constexpr const char* kAutoplayUsage =
    "usage: pomelix-autoplay [--levels 1-180] [--seeds 1-50] [--strategy greedy|casual|naive]\n"
    "                        [--think fast|slow|SECONDS] [--jobs N] [--out FILE] [--replays DIR]\n"
    "                        [--tables FILE] [--content DIR] [--quiet] [--help]\n"
    "Plays every level with every seed headless and writes one JSON line per game, then a summary.\n";

} // namespace autoplay
