// The picture a particle description asks for.
#include "platform/particles/particle_texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/formats/content_path.h"
#include "platform/resources/content_files.h"
#include "platform/resources/texture_cache.h"

namespace px {
namespace {

constexpr int kDotSize = 16;

// A white disc whose edge fades over a pixel, for systems whose own picture cannot be had.
Texture* roundDot() {
    std::vector<uint8_t> pixels(kDotSize * kDotSize * 4, 255);
    const float centre = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            const float distance = std::hypot(float(x) + 0.5f - centre, float(y) + 0.5f - centre);
            const float alpha = std::clamp(centre - distance, 0.0f, 1.0f);
            pixels[size_t(y * kDotSize + x) * 4 + 3] = uint8_t(alpha * 255);
        }
    return Texture::create("particle-dot", kDotSize, kDotSize, std::move(pixels));
}

bool isTiff(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 &&
           (std::memcmp(bytes.data(), "II*\0", 4) == 0 || std::memcmp(bytes.data(), "MM\0*", 4) == 0);
}

Texture* decodeEmbedded(const std::vector<uint8_t>& bytes, const std::string& plist) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    std::vector<uint8_t> pixels(size_t(rgba->w) * size_t(rgba->h) * 4);
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + size_t(y) * row,
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    Texture* texture = Texture::create(plist + "#embedded", rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

} // namespace

Texture* particleTexture(const ParticleDescription& description, const std::string& plist) {
    const auto file = description.textureFileName.empty()
                          ? std::nullopt
                          : resolveInsideTree(folderOf(plist), description.textureFileName);
    if (file && engine().content().exists(*file)) {
        if (Texture* texture = textures().addImage(*file)) return texture;
    } else if (!description.textureImageData.empty()) {
        if (isTiff(description.textureImageData)) {
            log("%s: the embedded texture is a TIFF picture, which is not decoded; drawing round dots",
                plist.c_str());
            return roundDot();
        }
        if (Texture* texture = decodeEmbedded(description.textureImageData, plist)) return texture;
        log("%s: cannot decode the embedded texture (%s); drawing round dots", plist.c_str(), IMG_GetError());
        return roundDot();
    } else {
        log("%s: texture file \"%s\" not found and none embedded; drawing round dots", plist.c_str(),
            description.textureFileName.c_str());
    }
    return roundDot();
}

} // namespace px
