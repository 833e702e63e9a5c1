// Inflating the compressed data of tile maps and particle textures, with a bound on the output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace px {

struct Decompressed {
    std::vector<uint8_t> bytes;
    std::string error; // empty on success
};

// zlib or gzip streams (told apart by their header). Output beyond maxOutput is an error, so a small
// hostile input cannot claim unbounded memory.
Decompressed inflateZlibOrGzip(std::span<const uint8_t> input, size_t maxOutput);
Decompressed decompressZstd(std::span<const uint8_t> input, size_t maxOutput);

bool looksLikeGzip(std::span<const uint8_t> input);
bool looksLikeZlib(std::span<const uint8_t> input);

} // namespace px
