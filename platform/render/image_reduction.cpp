// The area filter, one axis at a time, over premultiplied values.
#include "platform/render/image_reduction.h"

#include <algorithm>
#include <cmath>

namespace px {
namespace {

// The source pixels one output pixel covers along an axis: the first, and the share of each.
struct Footprint {
    int first;
    // The shares of one output pixel sum to 1 up to rounding, since its span of 1 / factor source
    // pixels is multiplied by factor.
    std::vector<float> weights;
};

// Source pixels past the last one are read as the last one.
std::vector<Footprint> footprints(int target, float factor) {
    std::vector<Footprint> out(static_cast<size_t>(target));
    for (int j = 0; j < target; ++j) {
        // With a factor of 0.4 each output pixel spans 2.5 source pixels: pixel 1 runs from 2.5 to
        // 5, so it starts at source 2 with weights of about 0.2, 0.4 and 0.4.
        const double from = double(j) / factor, to = double(j + 1) / factor;
        Footprint& f = out[size_t(j)];
        f.first = int(std::floor(from));
        for (int i = f.first; double(i) < to; ++i) {
            const double cover = std::min(to, double(i + 1)) - std::max(from, double(i));
            f.weights.push_back(float(cover * factor));
        }
    }
    return out;
}

} // namespace

DecodedImage reduceImage(const DecodedImage& image, float factor) {
    // The negated form also catches a factor that is not a number, as comparisons with it are
    // false. An empty picture must leave here too, because the clamps below would give it an index
    // of -1.
    if (!(factor > 0 && factor < 1) || image.width <= 0 || image.height <= 0) return image;
    // Rounding up keeps a partly covered last column: 5 pixels at 0.5 give 3, the third spanning
    // source 4 to 6.
    const int w = std::max(1, int(std::ceil(float(image.width) * factor)));
    const int h = std::max(1, int(std::ceil(float(image.height) * factor)));
    // Weights depend only on the column or the row, so each axis is worked out once and reused
    // throughout.
    const auto across = footprints(w, factor), down = footprints(h, factor);
    // Premultiplied rows, reduced across.
    std::vector<float> rows(size_t(w) * size_t(image.height) * 4, 0.0f);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < w; ++x) {
            float* o = &rows[(size_t(y) * size_t(w) + size_t(x)) * 4];
            const Footprint& f = across[size_t(x)];
            for (size_t k = 0; k < f.weights.size(); ++k) {
                // A footprint may run past the edge; its weight then goes to the last pixel, so
                // the total stays 1.
                const int sx = std::min(f.first + int(k), image.width - 1);
                const uint8_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(sx)) * 4];
                const float a = float(p[3]) * f.weights[k];
                o[0] += float(p[0]) * a, o[1] += float(p[1]) * a, o[2] += float(p[2]) * a, o[3] += a;
            }
        }
    DecodedImage out{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum[4] = {0, 0, 0, 0};
            const Footprint& f = down[size_t(y)];
            for (size_t k = 0; k < f.weights.size(); ++k) {
                const int sy = std::min(f.first + int(k), image.height - 1);
                const float* p = &rows[(size_t(sy) * size_t(w) + size_t(x)) * 4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += p[c] * f.weights[k];
            }
            uint8_t* o = &out.pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
            // Dividing by the summed alpha undoes the premultiplication: red 200 opaque and a
            // clear pixel in equal halves sum to 25500 and 127.5, giving red 200 and alpha 128. A
            // clear area gets 0, and the clamp absorbs float rounding.
            for (int c = 0; c < 3; ++c)
                o[c] = sum[3] > 0 ? uint8_t(std::clamp(std::lround(sum[c] / sum[3]), 0L, 255L)) : 0;
            o[3] = uint8_t(std::clamp(std::lround(sum[3]), 0L, 255L));
        }
    return out;
}

} // namespace px
