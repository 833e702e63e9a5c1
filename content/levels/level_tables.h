// The compiled-in level table (limits, kinds, goals, star scale) and layout table, one entry per level.
#pragma once

#include <array>
#include <string_view>

namespace px {

constexpr int kLevelCount = 180;
// Levels 1 to this one are offered by the level select; the last entries of the tables are never played.
constexpr int kSelectableLevelCount = 176;

// Entry level - 1 of each: "N^M#K|G@S" and "x|y|code^...". Level 1 plays the layout of its tile map instead.
extern const std::array<std::string_view, kLevelCount> LevelData;
extern const std::array<std::string_view, kLevelCount> LevelTileData;

} // namespace px
