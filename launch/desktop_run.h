// The two ways the desktop executable plays: in an SDL window, or headless on the virtual clock.
#pragma once

#include <filesystem>
#include <functional>

#include "launch/desktop_options.h"

namespace launch {

// Both return the process exit code. contentDir is the folder found or given; the settings file is
// options.settingsFile, else the user's data folder.
// beforeStep, when given, runs before every game step (tests feed the window synthetic SDL events there).
int runInWindow(const DesktopOptions& options, const std::filesystem::path& contentDir,
                std::function<void()> beforeStep = {});
// Steps options.frames frames of 1/60 s, then writes options.screenshot when asked.
int runHeadless(const DesktopOptions& options, const std::filesystem::path& contentDir);

// The message for a machine without a display, naming the headless commands (tools/run-game.sh agrees).
std::string noDisplayMessage(const std::string& program);

} // namespace launch
