// Shrinking a decoded picture with an area (box) filter weighted by coverage, for frames that show the art
// much smaller than it was drawn.
#pragma once

#include "platform/render/image_decoding.h"

namespace px {

// factor in (0, 1]: the result is ceil(width x factor) by ceil(height x factor), each pixel the mean of the
// source area it covers (the last one repeats the source's edge), colours weighted by alpha so clear pixels
// add no colour. A factor of 1 or more, or not a number, gives the picture back.
DecodedImage reduceImage(const DecodedImage& image, float factor);

} // namespace px
