// Numbered picture names ("fruitclear%02d.png") and the frame animations built from them.
#pragma once

#include <string>

#include "platform/actions/animate.h"

// The name for number n; the format takes one int.
std::string numberedName(const char* format, int n);
// Frames first..last of the sheets, going back to the sprite's own frame at the end.
px::Animate* numberedFrames(const char* format, int first, int last, float secondsPerFrame);
