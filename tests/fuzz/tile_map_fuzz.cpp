// Fuzz target: TMX maps with every data encoding; external tilesets come from a fixed file.
#include <climits>

#include "fuzz_input.h"
#include "platform/formats/tile_map_data.h"

namespace {

// Looks up a cell at origin + step when that is still an int.
void probe(const px::TileLayer& layer, int x, int64_t dx, int y, int64_t dy) {
    const int64_t cellX = x + dx;
    const int64_t cellY = y + dy;
    if (cellX >= INT_MIN && cellX <= INT_MAX && cellY >= INT_MIN && cellY <= INT_MAX)
        px::tileAt(layer, static_cast<int>(cellX), static_cast<int>(cellY));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const px::TileMapFileReader readTileset = [](const std::string&,
                                                 std::string&) -> std::optional<std::string> {
        return R"(<tileset name="t" tilewidth="8" tileheight="8" tilecount="4" columns="2">
                  <image source="t.png" width="16" height="16"/></tileset>)";
    };
    auto map = px::parseTileMap(input.text(), "fuzz.tmx", readTileset);
    if (!map) return 0;
    // Every chunk's corners and the cells just outside them.
    for (const auto& layer : map->layers)
        for (const auto& chunk : layer.chunks)
            for (int64_t dx : {int64_t(-1), int64_t(0), int64_t(chunk.width) - 1, int64_t(chunk.width)})
                for (int64_t dy : {int64_t(-1), int64_t(0), int64_t(chunk.height) - 1, int64_t(chunk.height)})
                    probe(layer, chunk.x, dx, chunk.y, dy);
    return 0;
}
