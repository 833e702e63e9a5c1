// PNG decoding with libpng's simplified API.
#include "platform/render/png_decoding.h"

#include <png.h>

namespace px {

// The header is read and its size checked before the output is allocated, then libpng converts the
// rows to RGBA in that buffer. Failures return nullopt with `fault` set.
std::optional<DecodedImage> decodePng(const uint8_t* bytes, size_t size, std::string& fault) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const auto failed = [&] {
        fault = image.message[0] ? image.message : "damaged PNG picture";
        png_image_free(&image);
        return std::nullopt;
    };
    if (!png_image_begin_read_from_memory(&image, bytes, size)) return failed();
    // This exit frees the reader itself, since failed() would replace the reason already in
    // `fault`.
    if (!acceptImageSize(long(image.width), long(image.height), fault)) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    DecodedImage out{int(image.width), int(image.height), {}};
    // The size macro depends on the format, which must therefore be set first.
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return failed();
    return out;
}

} // namespace px
