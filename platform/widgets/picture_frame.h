// Looking up the picture a widget names: a frame of a loaded sheet first, a picture file otherwise.
#pragma once

#include <string>

#include "platform/scene/sprite_frame.h"

namespace px {

// nullptr for an empty name, and (with the texture cache's log line) when neither a frame nor a file has it.
SpriteFrame* findPictureFrame(const std::string& name);

} // namespace px
