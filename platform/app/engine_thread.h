// Work handed to the engine's thread from any thread, run there at the start of its next frame.
#pragma once

#include <functional>

namespace px {

// Safe on any thread, with or without an engine. The work runs in the order posted, on the thread that
// runs the frames, before the frame's game steps; work posted while no engine runs is dropped with it.
void postToEngineThread(std::function<void()> work);

// The frame loop's side: runs what was posted before this call (work it posts waits for the next frame).
void runPostedWork();
// Forgets what was posted: an engine that ends or begins takes nothing over from another.
void dropPostedWork();

} // namespace px
