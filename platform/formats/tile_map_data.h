// Tile maps (TMX, orthogonal): map and tile sizes, tilesets and the gids of every tile layer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace px {

// The flip flags of a cell: the gid's top four bits, shifted down.
enum TileFlip : uint8_t {
    TileFlipNone = 0,
    TileFlipHorizontal = 8, // 0x80000000
    TileFlipVertical = 4,   // 0x40000000
    TileFlipDiagonal = 2,   // 0x20000000
    TileRotatedHex120 = 1,  // 0x10000000
};

struct TileCell {
    uint32_t gid = 0; // flags masked off; 0 = empty
    uint8_t flip = TileFlipNone;
    bool operator==(const TileCell&) const = default;
};

// A rectangle of cells in tile coordinates (x to the right, y down from the top row). A finite map's
// layer is one chunk at (0, 0); an infinite map's chunks may lie at negative coordinates.
struct TileChunk {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<TileCell> cells; // row by row from the top
};

struct TileLayer {
    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    float opacity = 1;
    std::vector<TileChunk> chunks;
};

struct Tileset {
    uint32_t firstGid = 1;
    std::string name;
    // The .tsx file it came from, relative to the map's folder; empty for a tileset written in the map.
    std::string source;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;
    int columns = 0;
    // The tile image, relative to the map's folder (checked to stay inside it); empty when none.
    std::string imageSource;
    Size imageSize;
};

struct TileMapData {
    int width = 0; // in tiles
    int height = 0;
    Size tileSize; // pixels
    bool infinite = false;
    std::vector<Tileset> tilesets;
    // Every tile layer in file order, those inside group layers included.
    std::vector<TileLayer> layers;

    // The first tile layer of that name, searching group layers too; nullptr when there is none.
    const TileLayer* layer(std::string_view name) const;
};

// The cell at (x, y), x from the left and y from the top row; an empty cell outside the layer's chunks.
TileCell tileAt(const TileLayer& layer, int x, int y);
inline uint32_t gidAt(const TileLayer& layer, int x, int y) {
    return tileAt(layer, x, y).gid;
}

// Reads a file named by the map, by its path relative to the map's folder (already checked to stay
// inside it); nullopt with the reason when it cannot.
using TileMapFileReader =
    std::function<std::optional<std::string>(const std::string& path, std::string& reason)>;

// Without a reader, a map that names an external tileset is refused.
std::optional<TileMapData> parseTileMap(std::string_view text, const std::string& nameForMessages,
                                        const TileMapFileReader& readFile = {});
std::optional<TileMapData> readTileMap(const std::filesystem::path& path);

} // namespace px
