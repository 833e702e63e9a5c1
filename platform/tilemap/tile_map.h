// Tile maps as nodes: the map file's tile layers by name and the tile ids at tile positions.
#pragma once

#include <cstdint>
#include <string>

#include "platform/formats/tile_map_data.h"
#include "platform/scene/node.h"

namespace px {

class TileMapLayer : public Node {
  public:
    static TileMapLayer* create(const TileLayer& layer) { return make<TileMapLayer>(layer); }
    bool init(const TileLayer& layer);

    // The tile id (flip flags masked off) at column x and row y, rows counted from the top as the map
    // editor shows them; 0 for an empty cell and for any position outside the layer's tiles.
    uint32_t getTileGIDAt(Vec2 tile) const;
    // In tiles.
    Size getLayerSize() const { return {float(layer_.width), float(layer_.height)}; }
    const std::string& getLayerName() const { return layer_.name; }

  private:
    TileLayer layer_;
};

class TileMap : public Node {
  public:
    // A map file under the content folder; nullptr, with one log line naming it, when it is missing or
    // malformed. Its tile layers become children named after them, in file order.
    static TileMap* create(const std::string& file) { return make<TileMap>(file); }
    bool init(const std::string& file);

    // The first tile layer of that name, those inside group layers included; nullptr when there is none.
    TileMapLayer* getLayer(const std::string& name) const;
    // In tiles.
    Size getMapSize() const { return mapSize_; }
    // In pixels.
    Size getTileSize() const { return tileSize_; }

  private:
    Size mapSize_;
    Size tileSize_;
};

} // namespace px
