// WebP decoding with libwebp: the header's size is checked, then the pixels go straight into RGBA.
#include "platform/render/webp_decoding.h"

#include <webp/decode.h>

namespace px {

std::optional<DecodedImage> decodeWebp(const uint8_t* bytes, size_t size, std::string& fault) {
    int width = 0, height = 0;
    if (!WebPGetInfo(bytes, size, &width, &height)) {
        fault = "damaged WebP picture";
        return std::nullopt;
    }
    if (!acceptImageSize(width, height, fault)) return std::nullopt;
    DecodedImage out{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
    if (!WebPDecodeRGBAInto(bytes, size, out.pixels.data(), out.pixels.size(), width * 4)) {
        fault = "damaged WebP picture";
        return std::nullopt;
    }
    return out;
}

} // namespace px
