// The runner's command line: --content DIR, --settings FILE, --seed N, --fps N, --size WxH, --headless or
// --window, and an optional script file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"

namespace sim {

struct SimOptions {
    std::filesystem::path contentDir;
    std::optional<std::filesystem::path> settingsFile; // memory only when absent
    std::optional<uint32_t> seed;                      // the clock when absent
    std::optional<std::filesystem::path> script;       // standard input when absent
    double framesPerSecond = 60; // display frames of the virtual clock; the game steps at 60 whatever it is
    bool window = false;         // --window: the script plays in a desktop window in real time
    // The frame the game lays out in (headless: its pixels); a script's `frame` line, as every recording
    // has, sets it instead.
    px::Size frame = px::kPortraitSize;
    bool help = false; // --help: the usage and nothing else
};

// The options, or the message for a bad command line. defaultContent is used without --content.
std::variant<SimOptions, std::string> parseOptions(const std::vector<std::string>& args,
                                                   const std::filesystem::path& defaultContent);

inline constexpr const char* kUsage =
    "usage: pomelix-sim [--help] [--headless] [--content DIR] [--settings FILE] [--seed N] [--fps N]\n"
    "                   [--size WxH] [SCRIPT]\n"
    "       pomelix-sim --window [--content DIR] [--size WxH] SCRIPT\n"
    "Reads scenario commands from SCRIPT (or standard input) and prints one JSON line per dump, headless\n"
    "(the default); with --window the script (a recording) plays in a window in real time, to watch a bug.\n"
    "--size is the frame (default 480x800); a recording replays in the frame it was made in.\n";

} // namespace sim
