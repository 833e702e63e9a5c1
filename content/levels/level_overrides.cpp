// The per-run replacements of level table entries, consulted by the board's loader.
#include "content/levels/level_overrides.h"

#include <map>
#include <string>
#include <utility>

#include "content/levels/level_tables.h"
#include "platform/app/engine.h"

namespace px {
namespace {

// Entry texts by (table, entry number).
struct LevelOverrides {
    std::map<std::pair<int, int>, std::string> entries;
};

// The table is part of the key, so one level can have its Data entry replaced while its Layout
// entry still comes from the compiled-in table.
std::pair<int, int> key(LevelTable table, int level) {
    return {static_cast<int>(table), level};
}

} // namespace

void setLevelOverride(LevelTable table, int level, std::string text) {
    // Setting the same table and level again replaces the earlier text, and ends any view
    // levelEntry gave out for it.
    engine().attached<LevelOverrides>().entries[key(table, level)] = std::move(text);
}

bool hasLevelOverride(LevelTable table, int level) {
    return Engine::exists() && engine().attached<LevelOverrides>().entries.contains(key(table, level));
}

std::string_view levelEntry(LevelTable table, int level) {
    if (Engine::exists()) {
        const auto& entries = engine().attached<LevelOverrides>().entries;
        const auto found = entries.find(key(table, level));
        // The view points into the stored string, so it must not outlive the engine or a later
        // override of this same entry; adding other entries leaves it valid.
        if (found != entries.end()) return found->second;
    }
    const auto& entries = table == LevelTable::Data ? LevelData : LevelTileData;
    // Level 1 reads index 0 and level 180 index 179. The index is not checked here, so the caller
    // must stay within 1 to kLevelCount.
    return entries[static_cast<size_t>(level - 1)];
}

} // namespace px
