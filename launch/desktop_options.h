// The desktop executable's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/board_geometry.h"

namespace launch {

struct DesktopOptions {
    px::Size size = kDesignSize; // window points, or the headless frame in pixels
    std::optional<std::filesystem::path> settingsFile;
    std::optional<std::filesystem::path> contentDir;
    bool withHost = true; // false: `--host none`
    bool headless = false;
    std::optional<std::string> screenshot;
    int frames = 60; // headless run length; --seconds is turned into frames of 1/60 s
    std::optional<std::filesystem::path> record; // the session written as a scenario script
    std::optional<uint32_t> seed;                // the first board's seed instead of the clock
    bool help = false;
};

struct ParsedOptions {
    std::optional<DesktopOptions> options; // empty when the command line is wrong
    std::string error;                     // one line saying what is wrong
};

ParsedOptions parseDesktopOptions(const std::vector<std::string>& args);
std::string desktopUsage(const std::string& program);

struct ContentChoice {
    std::optional<std::filesystem::path> dir; // empty when there is none to use
    std::string error;                        // then one line saying why
};

// The folder named with --content, else the one findContentDir finds.
ContentChoice chooseContentDir(const DesktopOptions& options, const std::filesystem::path& executableDir);

// Next to the executable, then the source tree's content folder, then the installed share folder;
// empty when none of them is a folder.
std::optional<std::filesystem::path> findContentDir(const std::filesystem::path& executableDir);

} // namespace launch
