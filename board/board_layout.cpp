// Reads a level's layout, through the tile-map reader for the tutorial level.
#include "board/board_layout.h"

#include <cstdio>
#include <string>

#include "content/levels/level_overrides.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/formats/tile_map_data.h"
#include "platform/resources/content_files.h"

namespace {

// Fetches a level's layout as text from one of two sources and hands it to px::readLevelLayout, so
// both share one parser. The layer name must match the one in the map file, or the tutorial layout
// can't be read.
constexpr const char* kMapLayer = "块层 1";

std::optional<std::string> layoutTextFromMap(int level) {
    // Level 1 gives "level/Lev001.tmx".
    char name[32];
    std::snprintf(name, sizeof name, "level/Lev%03d.tmx", level);
    const auto path = px::engine().content().resolve(name);
    if (!path) {
        px::log("%s: not a content file name", name);
        return std::nullopt;
    }
    const std::optional<px::TileMapData> map = px::readTileMap(*path);
    if (!map) return std::nullopt; // the reader has said why
    const px::TileLayer* layer = map->layer(kMapLayer);
    if (!layer) {
        px::log("%s: no tile layer \"%s\"", name, kMapLayer);
        return std::nullopt;
    }
    // The callback counts rows from the top, whereas board grids have row 0 at the bottom.
    return px::layoutTextFromTiles(
        [layer](int x, int yFromTop) { return static_cast<int>(px::gidAt(*layer, x, yFromTop)); });
}

} // namespace

std::optional<std::vector<px::LayoutCell>> readBoardLayout(int level) {
    // An override sends even level 1 to the table, bypassing its map.
    if (level <= 1 && !px::hasLevelOverride(px::LevelTable::Layout, level)) {
        const std::optional<std::string> text = layoutTextFromMap(level);
        if (!text) return std::nullopt;
        return px::readLevelLayout(level, *text);
    }
    return px::readLevelLayout(level, px::levelEntry(px::LevelTable::Layout, level));
}
