// Picks the decoder by the file's signature, whatever its name says, and checks the declared size first.
#include "platform/render/image_decoding.h"

#include <cstring>

#include "platform/render/jpeg_decoding.h"
#include "platform/render/png_decoding.h"
#include "platform/render/webp_decoding.h"

namespace px {

// Recognises a picture by its leading bytes and hands the whole buffer to the matching decoder; a
// separate test judges a declared width and height. A refusal made here leaves its reason in
// fault, which acceptImageSize does not touch on success. A side of exactly kMaxImageSide still
// passes.
bool acceptImageSize(long width, long height, std::string& fault) {
    if (width <= 0 || height <= 0) {
        fault = "the picture declares a size of " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    if (width > kMaxImageSide || height > kMaxImageSide) {
        fault = "the picture declares " + std::to_string(width) + " x " + std::to_string(height) +
                ", more than " + std::to_string(kMaxImageSide) + " on a side";
        return false;
    }
    return true;
}

std::optional<DecodedImage> decodeImage(const uint8_t* bytes, size_t size, std::string& fault) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr uint8_t kJpeg[] = {0xff, 0xd8, 0xff};
    // Each length test precedes its memcmp, so short input is not read past its end: a 5-byte
    // buffer can match only the JPEG signature.
    if (size >= sizeof kPng && std::memcmp(bytes, kPng, sizeof kPng) == 0)
        return decodePng(bytes, size, fault);
    if (size >= sizeof kJpeg && std::memcmp(bytes, kJpeg, sizeof kJpeg) == 0)
        return decodeJpeg(bytes, size, fault);
    // "RIFF", the chunk's size, "WEBP".
    if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WEBP", 4) == 0)
        return decodeWebp(bytes, size, fault);
    // Empty input also ends here, since it fails all three length tests.
    fault = "not a PNG, JPEG or WebP picture";
    return std::nullopt;
}

} // namespace px
