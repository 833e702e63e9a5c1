// The browser's frames for the game: one each animation frame while something moves, none while the game
// is at rest or gone to the background.
#pragma once

#include <functional>

namespace px::web {

// Runs `frame` at every animation frame the browser offers; after a frame in which nothing is left to move
// and no timer is due for a while, asks for none until input, a resize or that timer brings them back.
void startFrames(std::function<void()> frame);

// Frames again if they were stopped at rest (input or a change of the page came).
void wakeFrames();

} // namespace px::web
