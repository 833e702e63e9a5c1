// The layout text of the level-1 tile map shipped in content/, read the way the board set-up reads it.
#include "level1_map.h"

#include "board/level_record.h"
#include "platform/formats/tile_map_data.h"

namespace px {

std::string levelOneMapLayout() {
    const auto map = readTileMap(std::string(POMELIX_CONTENT_DIR) + "/level/Lev001.tmx");
    const TileLayer* layer = map ? map->layer("块层 1") : nullptr;
    if (!layer) return {};
    return layoutTextFromTiles(
        [&](int x, int yFromTop) { return static_cast<int>(gidAt(*layer, x, yFromTop)); });
}

} // namespace px
