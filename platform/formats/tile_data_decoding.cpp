// Decoding the cells of a TMX <data> or <chunk>: CSV, <tile> elements, base64 raw or compressed.
#include "platform/formats/tile_data_decoding.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/formats/base64.h"
#include "platform/formats/decompress.h"
#include "platform/formats/format_fault.h"
#include "platform/formats/number_text.h"
#include "platform/formats/xml_text.h"

namespace px {
namespace {

// Turns the text or bytes of one tile block into TileCells. decodeTileData picks a decoder from
// the encoding attribute, and the three decoders pass each written number through
// cellFromWrittenGid, so flags are split off in one place. The cell count comes from the caller
// and is treated as exact: a surplus or a shortage ends in fail(), which leaves by exception, so
// no partly filled vector is returned.
constexpr uint32_t kFlagBits = 0xF0000000u;

// Stops reading at the first cell too many, so a short map with a long text claims no memory.
void checkRoom(size_t written, size_t expected) {
    if (written == expected)
        fail("tile data holds more than the " + std::to_string(expected) + " cells expected");
}

void checkCount(size_t written, size_t expected) {
    if (written != expected)
        fail("tile data holds " + std::to_string(written) + " cells, expected " + std::to_string(expected));
}

// Splits at commas and trims blanks around each number, so line breaks between rows need no
// handling. The reservation is capped by the text length: "1,2,3" has 5 characters and reserves at
// most 5 / 2 + 1 = 3 cells, however large cellCount is.
std::vector<TileCell> decodeCsv(std::string_view text, size_t cellCount) {
    std::vector<TileCell> cells;
    // Every cell but the last takes at least a digit and a comma.
    cells.reserve(std::min(cellCount, text.size() / 2 + 1));
    size_t start = 0;
    // The bound is <= so that the piece after the last comma is visited too. For "1,2," start
    // reaches 4, the text size; the token is empty, start becomes 5 and the loop ends with two
    // cells. An empty token between two commas does not take that exit and goes to the number
    // parser.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const auto token = trimBlanks(text.substr(start, comma - start));
        start = comma + 1;
        // Some writers end the last row with a comma too.
        if (token.empty() && start > text.size()) break;
        auto gid = parseUnsigned32(token);
        if (!gid) fail("malformed gid \"" + std::string(token.substr(0, 20)) + "\" in CSV tile data");
        checkRoom(cells.size(), cellCount);
        cells.push_back(cellFromWrittenGid(*gid));
    }
    checkCount(cells.size(), cellCount);
    return cells;
}

std::vector<TileCell> decodeTileElements(const pugi::xml_node& content, size_t cellCount) {
    std::vector<TileCell> cells;
    for (auto tile = firstElement(content); tile; tile = nextElement(tile)) {
        if (std::strcmp(tile.name(), "tile") != 0)
            fail(std::string("unexpected <") + tile.name() + "> in tile data");
        checkRoom(cells.size(), cellCount);
        // An empty cell is written as <tile/> with no gid.
        cells.push_back(cellFromWrittenGid(unsignedAttribute(tile, "gid").value_or(0)));
    }
    // The loop has already stopped a surplus, so this catches the shortage.
    checkCount(cells.size(), cellCount);
    return cells;
}

// Takes the bytes by value so that uncompressed data passes straight through without a copy. The
// expected size is handed to the decompressors, but the result's length is still checked by the
// caller.
std::vector<uint8_t> uncompress(std::vector<uint8_t> bytes, std::string_view compression,
                                size_t expectedBytes) {
    if (compression.empty()) return bytes;
    Decompressed out;
    if (compression == "zlib" || compression == "gzip")
        out = inflateZlibOrGzip(bytes, expectedBytes);
    else if (compression == "zstd")
        out = decompressZstd(bytes, expectedBytes);
    else
        fail("unsupported compression " + std::string(compression));
    if (!out.error.empty()) fail(std::string(compression) + " tile data: " + out.error);
    return std::move(out.bytes);
}

std::vector<TileCell> decodeBase64Cells(const pugi::xml_node& content, std::string_view compression,
                                        size_t cellCount) {
    auto bytes = decodeBase64(elementText(content));
    if (!bytes) fail("malformed base64 tile data");
    const auto raw = uncompress(std::move(*bytes), compression, cellCount * 4);
    // Tested before the division below, which would otherwise drop up to three stray bytes: 4 * n
    // + 3 bytes would count as n cells.
    if (raw.size() % 4 != 0) fail("base64 tile data is not a whole number of gids");
    checkCount(raw.size() / 4, cellCount);
    std::vector<TileCell> cells(cellCount);
    for (size_t i = 0; i < cellCount; ++i) {
        // Little-endian 32-bit gids.
        const uint32_t written = uint32_t(raw[4 * i]) | uint32_t(raw[4 * i + 1]) << 8 |
                                 uint32_t(raw[4 * i + 2]) << 16 | uint32_t(raw[4 * i + 3]) << 24;
        cells[i] = cellFromWrittenGid(written);
    }
    return cells;
}

} // namespace

// The mask and the shift split the same 32 bits without overlap. 0xA0000003 gives gid 3 and flip
// 10, which is TileFlipHorizontal (8) plus TileFlipDiagonal (2).
TileCell cellFromWrittenGid(uint32_t written) {
    return {written & ~kFlagBits, static_cast<uint8_t>(written >> 28)};
}

// Two nodes are needed because a chunk holds cells while the encoding and compression stand on the
// enclosing data element. For a finite layer both arguments are the same node.
std::vector<TileCell> decodeTileData(const pugi::xml_node& data, const pugi::xml_node& content,
                                     size_t cellCount) {
    const std::string_view encoding = data.attribute("encoding").value();
    const std::string_view compression = data.attribute("compression").value();
    if (encoding != "base64" && !compression.empty())
        fail("compression " + std::string(compression) + " without base64 encoding");
    if (encoding.empty()) return decodeTileElements(content, cellCount);
    if (encoding == "csv") return decodeCsv(elementText(content), cellCount);
    if (encoding == "base64") return decodeBase64Cells(content, compression, cellCount);
    fail("unknown tile data encoding " + std::string(encoding));
}

} // namespace px
