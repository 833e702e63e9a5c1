// Decoded RGBA pictures.
#include "platform/render/texture.h"

#include "platform/core/log.h"

namespace px {

// Textures take over their pixel buffer by move, after init() has checked it against the declared
// size. Scale is set separately and turns texels into design units.
Texture* Texture::create(std::string key, int width, int height, std::vector<uint8_t> pixels) {
    return make<Texture>(std::move(key), width, height, std::move(pixels));
}

bool Texture::init(std::string key, int width, int height, std::vector<uint8_t> pixels) {
    // Widening before multiplying keeps the product from overflowing int; a mismatch leaves the
    // members untouched.
    if (width <= 0 || height <= 0 || pixels.size() != size_t(width) * size_t(height) * 4) {
        log("Texture \"%s\": %d x %d does not match %zu bytes of RGBA", key.c_str(), width, height,
            pixels.size());
        return false;
    }
    key_ = std::move(key);
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    return true;
}

void Texture::setScale(float pixelsPerUnit, float reduction, Size contentSize) {
    // Zero, negative and not-a-number scales are all refused, keeping the old values, because
    // size() divides by their product.
    if (!(pixelsPerUnit > 0 && reduction > 0)) {
        log("Texture \"%s\": scale %f x %f is not positive", key_.c_str(), double(pixelsPerUnit),
            double(reduction));
        return;
    }
    pixelsPerUnit_ = pixelsPerUnit;
    reduction_ = reduction;
    contentSize_ = contentSize;
}

} // namespace px
