// The picture a particle description asks for.
#include "platform/particles/particle_texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/formats/content_path.h"
#include "platform/render/image_decoding.h"
#include "platform/resources/content_files.h"
#include "platform/resources/texture_cache.h"

namespace px {
namespace {

// Tries the sources for a particle picture in a fixed order. A picture file that exists is loaded
// through the shared texture cache; embedded bytes are considered only when no such file is found;
// whatever yields no texture ends in a generated dot. The helpers keep no state: decodeEmbedded
// hands its failure reason up through a string, and particleTexture writes the log line.
constexpr int kDotSize = 16;

// A white disc whose edge fades over a pixel, for systems whose own picture cannot be had.
Texture* roundDot() {
    // Every byte starts at 255, so the loop need only rewrite the fourth one and the faded edge
    // keeps a white colour.
    std::vector<uint8_t> pixels(size_t(kDotSize) * kDotSize * 4, 255);
    const float centre = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            const float distance = std::hypot(float(x) + 0.5f - centre, float(y) + 0.5f - centre);
            // Measured from pixel centres: x=15, y=8 lies about 7.52 from the centre at 8, giving
            // alpha 0.48 and a byte of 123. The corner pixel's negative value is clamped to 0.
            const float alpha = std::clamp(centre - distance, 0.0f, 1.0f);
            pixels[size_t(y * kDotSize + x) * 4 + 3] = uint8_t(alpha * 255);
        }
    return Texture::create("particle-dot", kDotSize, kDotSize, std::move(pixels));
}

bool isTiff(const std::vector<uint8_t>& bytes) {
    // The length test must come first because memcmp reads four bytes; memcmp also compares past
    // the zero byte inside each signature.
    return bytes.size() >= 4 &&
           (std::memcmp(bytes.data(), "II*\0", 4) == 0 || std::memcmp(bytes.data(), "MM\0*", 4) == 0);
}

Texture* decodeEmbedded(const std::vector<uint8_t>& bytes, const std::string& plist, std::string& fault) {
    auto decoded = decodeImage(bytes.data(), bytes.size(), fault);
    if (!decoded) return nullptr;
    return Texture::create(plist + "#embedded", decoded->width, decoded->height, std::move(decoded->pixels));
}

} // namespace

Texture* particleTexture(const ParticleDescription& description, const std::string& plist) {
    const auto file = description.textureFileName.empty()
                          ? std::nullopt
                          : resolveInsideTree(folderOf(plist), description.textureFileName);
    // The picture may be in the content set's own folder only (a page that downloads the large set alone).
    if (file && engine().content().exists(textures().pictureSet().locate(engine().content(), *file).path)) {
        // When a file that exists gives no texture, control drops to the last return, so embedded
        // bytes are not tried.
        if (Texture* texture = textures().addImage(*file)) return texture;
    } else if (!description.textureImageData.empty()) {
        if (isTiff(description.textureImageData)) {
            log("%s: the embedded texture is a TIFF picture, which is not decoded; drawing round dots",
                plist.c_str());
            return roundDot();
        }
        std::string fault;
        if (Texture* texture = decodeEmbedded(description.textureImageData, plist, fault)) return texture;
        log("%s: cannot decode the embedded texture (%s); drawing round dots", plist.c_str(), fault.c_str());
        return roundDot();
    } else {
        log("%s: texture file \"%s\" not found and none embedded; drawing round dots", plist.c_str(),
            description.textureFileName.c_str());
    }
    return roundDot();
}

} // namespace px
