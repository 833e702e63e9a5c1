// PNG pictures through libpng's simplified reader: header first, then the rows straight into RGBA.
#pragma once

#include "platform/render/image_decoding.h"

namespace px {

std::optional<DecodedImage> decodePng(const uint8_t* bytes, size_t size, std::string& fault);

} // namespace px
