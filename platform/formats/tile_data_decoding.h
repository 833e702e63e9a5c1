// Decoding the cells of a TMX <data> or <chunk>: CSV, <tile> elements, base64 raw or compressed.
#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/formats/tile_map_data.h"

namespace px {

// A written gid split into the tile's gid and its flip flags.
TileCell cellFromWrittenGid(uint32_t written);

// The cells held by `content` (the <data> element itself or one of its <chunk>s), encoded as `data`'s
// encoding and compression attributes say. Exactly cellCount cells must be written; any other count, an
// unknown encoding or corrupt data raises a FormatFault.
std::vector<TileCell> decodeTileData(const pugi::xml_node& data, const pugi::xml_node& content,
                                     size_t cellCount);

} // namespace px
