// The layout text of the level-1 tile map shipped in content/, read the way the board set-up reads it.
#pragma once

#include <string>

namespace px {

// Empty when the map or its layer "块层 1" cannot be read.
std::string levelOneMapLayout();

} // namespace px
