// The layout text of the level-1 tile map shipped in content/, read the way the board set-up reads it.
#pragma once

#include <string>

namespace px {

// Empty when the map, its layer "块层 1" or its CSV data is missing.
std::string levelOneMapLayout();

} // namespace px
