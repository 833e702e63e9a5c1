// A recorded or written script played back on the screen of the engine that exists (the desktop window),
// in real time, so that a bug can be watched.
#pragma once

#include <filesystem>

namespace sim {

// Opens the view, plays the script in the frame loop's step hook and keeps the window open after its
// end until it is closed. Dumps go to standard output, problems to standard error. Returns the script's
// status (see scenario_run.h), or kScriptMalformed when the file cannot be read.
int replayInWindow(const std::filesystem::path& script);

} // namespace sim
