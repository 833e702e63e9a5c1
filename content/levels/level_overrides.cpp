// The per-run replacements of level table entries, consulted by the board's loader.
#include "content/levels/level_overrides.h"

#include <map>
#include <utility>

#include "content/levels/level_tables.h"

namespace px {
namespace {

std::map<std::pair<LevelTable, int>, std::string>& overrides() {
    static std::map<std::pair<LevelTable, int>, std::string> entries;
    return entries;
}

} // namespace

void setLevelOverride(LevelTable table, int level, std::string text) {
    overrides()[{table, level}] = std::move(text);
}

void clearLevelOverrides() {
    overrides().clear();
}

bool hasLevelOverride(LevelTable table, int level) {
    return overrides().contains({table, level});
}

std::string_view levelEntry(LevelTable table, int level) {
    const auto found = overrides().find({table, level});
    if (found != overrides().end()) return found->second;
    const auto& entries = table == LevelTable::Data ? LevelData : LevelTileData;
    return entries[static_cast<size_t>(level - 1)];
}

} // namespace px
