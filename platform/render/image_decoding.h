// Turns the bytes of a picture file (PNG, JPEG) into straight RGBA pixels; safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace px {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // RGBA, rows from the top
};

// nullopt when the bytes are no picture SDL2_image can read (IMG_GetError() tells why).
std::optional<DecodedImage> decodeImage(const uint8_t* bytes, size_t size);

} // namespace px
