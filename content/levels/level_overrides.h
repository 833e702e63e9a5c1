// Entries that stand in for a level's table entries during one engine's life (scenario scripts, bug
// reports); they are attached to the engine, so they go with it.
#pragma once

#include <string>
#include <string_view>

namespace px {

enum class LevelTable { Data, Layout };

// Level 1 to kLevelCount; the text is read by the same readers as the compiled-in entry.
void setLevelOverride(LevelTable table, int level, std::string text);
bool hasLevelOverride(LevelTable table, int level);
// The override when one is set, else the compiled-in entry.
std::string_view levelEntry(LevelTable table, int level);

} // namespace px
