// A recorded or written script played back in a desktop window, in real time, so that a bug can be watched.
#pragma once

#include <filesystem>

#include "platform/core/geometry.h"

namespace sim {

// Opens a window at the script's `frame` (a recording's), else at `frame`, on an engine of its own (content
// from contentDir, settings in memory), plays the script in the frame loop's step hook and keeps the window
// open after its end until it is closed. Dumps go to standard output, problems to standard error. Returns
// the script's status (see scenario_run.h), kScriptMalformed when the file cannot be read, kScriptFailed
// without a display.
int replayInWindow(const std::filesystem::path& script, const std::filesystem::path& contentDir,
                   px::Size frame);

} // namespace sim
