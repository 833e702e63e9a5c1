// A frame size written as text, WIDTHxHEIGHT in whole pixels: the game's --size, the runner's --size and
// the `frame` line of a recording.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace launch {

// Either side from 1 to this; a larger frame is no phone and would not fit a texture.
inline constexpr int kMaxFrameSide = 16384;

// "1080x1920" gives 1080 x 1920; anything else (a side missing, 0, negative, too large, not whole) nothing.
std::optional<px::Size> parseFrameSize(std::string_view text);
// The text that parseFrameSize reads back: sides rounded to whole pixels.
std::string frameSizeText(px::Size size);

} // namespace launch
