// WebP pictures through libwebp: the web build's packages carry the pictures as lossless WebP.
#pragma once

#include "platform/render/image_decoding.h"

namespace px {

std::optional<DecodedImage> decodeWebp(const uint8_t* bytes, size_t size, std::string& fault);

} // namespace px
