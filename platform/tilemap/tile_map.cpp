// Tile maps as nodes over the map reader.
#include "platform/tilemap/tile_map.h"

#include <cmath>

#include "platform/app/engine.h"
#include "platform/resources/content_files.h"

namespace px {

// Turns a parsed map file into nodes, one child per tile layer, each holding its own copy of the
// layer data. Loading stops with false before any child is added when the name does not resolve or
// the map cannot be read. Lookups by name walk the direct children.
bool TileMapLayer::init(const TileLayer& layer) {
    layer_ = layer;
    setName(layer.name);
    setVisible(layer.visible);
    return true;
}

uint32_t TileMapLayer::getTileGIDAt(Vec2 tile) const {
    // Rounding down keeps -0.5 outside the map as -1; a plain cast would make it column 0.
    return gidAt(layer_, int(std::floor(tile.x)), int(std::floor(tile.y)));
}

bool TileMap::init(const std::string& file) {
    const auto path = engine().content().resolve(file); // logs a name that leaves the folder
    if (!path) return false;
    const auto map = readTileMap(*path);
    if (!map) return false;
    mapSize_ = {float(map->width), float(map->height)};
    tileSize_ = map->tileSize;
    // 20 x 15 tiles of 32 x 32 give 640 x 480.
    setContentSize({mapSize_.width * tileSize_.width, mapSize_.height * tileSize_.height});
    for (const TileLayer& layer : map->layers)
        addChild(TileMapLayer::create(layer));
    return true;
}

TileMapLayer* TileMap::getLayer(const std::string& name) const {
    for (const auto& child : getChildren())
        if (auto* layer = dynamic_cast<TileMapLayer*>(child.get()); layer && layer->getLayerName() == name)
            return layer;
    return nullptr;
}

} // namespace px
