// A recorded or written script played back in a desktop window, in real time, so that a bug can be watched.
#pragma once

#include <filesystem>

namespace sim {

// Opens a window of the runner's 480 x 800 shape on an engine of its own (content from contentDir, settings
// in memory), plays the script in the frame loop's step hook and keeps the window open after its end until
// it is closed. Dumps go to standard output, problems to standard error. Returns the script's status (see
// scenario_run.h), kScriptMalformed when the file cannot be read, kScriptFailed without a display.
int replayInWindow(const std::filesystem::path& script, const std::filesystem::path& contentDir);

} // namespace sim
