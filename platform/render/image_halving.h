// Halving a decoded picture with a box filter weighted by coverage, for frames much smaller than the art.
#pragma once

#include "platform/render/image_decoding.h"

namespace px {

// Each output pixel is the mean of a 2 x 2 block, colours weighted by alpha so clear pixels add no colour;
// an odd width or height repeats the last column or row first.
DecodedImage halveImage(const DecodedImage& image);

} // namespace px
