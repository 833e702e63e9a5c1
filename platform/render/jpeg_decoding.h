// JPEG pictures through libjpeg-turbo: header first, then the scanlines straight into RGBA.
#pragma once

#include "platform/render/image_decoding.h"

namespace px {

std::optional<DecodedImage> decodeJpeg(const uint8_t* bytes, size_t size, std::string& fault);

} // namespace px
