// Turns the bytes of a picture file (PNG, JPEG, WebP) into straight RGBA pixels; safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace px {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // RGBA, rows from the top
};

// Larger pictures are refused from their header, before any pixel memory is asked for: a forged header
// would otherwise ask for gigabytes. Twice the largest sheet a phone's GPU takes.
constexpr int kMaxImageSide = 8192;

// The check every decoder makes between reading the header and allocating pixels; false sets `fault`.
bool acceptImageSize(long width, long height, std::string& fault);

// The pixels are decoded straight into the one buffer returned. nullopt when the bytes are no PNG, JPEG or
// WebP picture, are damaged, or declare a side above kMaxImageSide; `fault` then says why. A picture decoded
// in spite of damage (a JPEG cut short gives grey rows) comes back with the decoder's warning in `fault`.
std::optional<DecodedImage> decodeImage(const uint8_t* bytes, size_t size, std::string& fault);

} // namespace px
