// The two ways the desktop executable plays: in an SDL window, or headless on the virtual clock.
#pragma once

#include <filesystem>

#include "launch/desktop_options.h"

namespace launch {

// Both return the process exit code. contentDir is the folder found or given; the settings file is
// options.settingsFile, else the user's data folder.
int runInWindow(const DesktopOptions& options, const std::filesystem::path& contentDir);
// Steps options.frames frames of 1/60 s, then writes options.screenshot when asked.
int runHeadless(const DesktopOptions& options, const std::filesystem::path& contentDir);

// The message for a machine without a display, naming the headless commands (tools/run-game.sh agrees).
std::string noDisplayMessage(const std::string& program);

} // namespace launch
