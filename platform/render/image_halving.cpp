// The 2 x 2 box filter over straight-alpha RGBA.
#include "platform/render/image_halving.h"

#include <algorithm>

namespace px {

// Every output pixel gathers four source pixels, summing colour times alpha and alpha separately,
// then divides one by the other to return to straight alpha.
DecodedImage halveImage(const DecodedImage& image) {
    DecodedImage out;
    out.width = (image.width + 1) / 2;
    out.height = (image.height + 1) / 2;
    out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
    const auto at = [&](int x, int y) {
        // Clamping repeats the last column or row: a width of 5 gives 3 output columns, and the
        // third reads column 4 twice.
        x = std::min(x, image.width - 1), y = std::min(y, image.height - 1);
        return &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            unsigned colour[3] = {0, 0, 0}, alpha = 0;
            for (const uint8_t* p :
                 {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)}) {
                for (int c = 0; c < 3; ++c)
                    colour[c] += unsigned(p[c]) * p[3];
                alpha += p[3];
            }
            uint8_t* o = &out.pixels[(size_t(y) * size_t(out.width) + size_t(x)) * 4];
            // Adding half the divisor rounds to nearest, and a fully clear block gets 0 instead of
            // a division by zero. One opaque pixel of red 255 among three clear ones stays red
            // 255, with alpha 64.
            for (int c = 0; c < 3; ++c)
                o[c] = alpha ? uint8_t((colour[c] + alpha / 2) / alpha) : 0;
            o[3] = uint8_t((alpha + 2) / 4);
        }
    return out;
}

} // namespace px
