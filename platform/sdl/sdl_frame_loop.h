// The desktop frame loop: real time measured and handed to the director, input, background and quit.
#pragma once

#include "platform/app/application.h"

namespace px {

class SdlBackend;

// Frames longer than this (a stall, a debugger stop) advance the game by this much only.
inline constexpr float kMaxFrameSeconds = 0.1f;

// Starts the application and runs it in its window until the window closes or an SDL_QUIT arrives.
// Returns the process exit code: 0, or 1 when the application did not start or has no SDL window.
int runSdlFrameLoop(Application& app, SdlBackend& backend);

} // namespace px
