// The runner's command line: --content DIR, --settings FILE, --seed N, --fps N, --window and an optional
// script file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sim {

struct SimOptions {
    std::filesystem::path contentDir;
    std::optional<std::filesystem::path> settingsFile; // memory only when absent
    std::optional<uint32_t> seed;                      // the clock when absent
    std::optional<std::filesystem::path> script;       // standard input when absent
    double framesPerSecond = 60; // display frames of the virtual clock; the game steps at 60 whatever it is
    bool window = false;         // --window: the script plays in a desktop window in real time
};

// The options, or the message for a bad command line. defaultContent is used without --content.
std::variant<SimOptions, std::string> parseOptions(const std::vector<std::string>& args,
                                                   const std::filesystem::path& defaultContent);

inline constexpr const char* kUsage =
    "usage: pomelix-sim [--content DIR] [--settings FILE] [--seed N] [--fps N] [SCRIPT]\n"
    "       pomelix-sim --window [--content DIR] SCRIPT\n"
    "Reads scenario commands from SCRIPT (or standard input) and prints one JSON line per dump; with\n"
    "--window the script (a recording) plays in a window in real time, to watch a bug.\n";

} // namespace sim
