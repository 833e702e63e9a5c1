// Particle-system descriptions: the emitter settings a particle designer writes into a plist.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace px {

enum class EmitterType { Gravity = 0, Radial = 1 };

// Colour components 0-1, as the files write them.
struct ParticleColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    bool operator==(const ParticleColor&) const = default;
};

// Every key such files carry. A missing key takes the default written beside it; only maxParticles is
// required, so that another kind of plist is not taken for a particle system.
struct ParticleDescription {
    EmitterType emitterType = EmitterType::Gravity; // emitterType
    int maxParticles = 0;                           // maxParticles
    float duration = -1;                            // duration in seconds, -1 = emits for ever
    float angle = 0;                                // angle, degrees; with angleVariance
    float angleVariance = 0;
    float particleLifespan = 0; // seconds; with particleLifespanVariance
    float particleLifespanVariance = 0;
    float startParticleSize = 0; // pixels; -1 as finishParticleSize = keep the start size
    float startParticleSizeVariance = 0;
    float finishParticleSize = 0;
    float finishParticleSizeVariance = 0;
    float rotationStart = 0; // spin, degrees
    float rotationStartVariance = 0;
    float rotationEnd = 0;
    float rotationEndVariance = 0;
    ParticleColor startColor{1, 1, 1, 1}; // startColorRed ... startColorAlpha
    ParticleColor startColorVariance;     // startColorVarianceRed ...
    ParticleColor finishColor{1, 1, 1, 1};
    ParticleColor finishColorVariance;
    Vec2 sourcePosition;         // sourcePositionx, sourcePositiony: (0, 0) when absent
    Vec2 sourcePositionVariance; // sourcePositionVariancex, sourcePositionVariancey
    int positionType = 0;        // 0 free, 1 relative, 2 grouped
    // Gravity emitter.
    Vec2 gravity; // gravityx, gravityy
    float speed = 0;
    float speedVariance = 0;
    float radialAcceleration = 0;
    float radialAccelVariance = 0;
    float tangentialAcceleration = 0;
    float tangentialAccelVariance = 0;
    bool rotationIsDir = false;
    // Radial emitter.
    float maxRadius = 0;
    float maxRadiusVariance = 0;
    float minRadius = 0;
    float minRadiusVariance = 0;
    float rotatePerSecond = 0;
    float rotatePerSecondVariance = 0;
    // GL blend factors; the default is ordinary alpha blending (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
    int blendFuncSource = 770;
    int blendFuncDestination = 771;
    std::string configName;
    // The texture file, as written (relative to the description); empty when none is named.
    std::string textureFileName;
    // textureImageData decoded from base64 and, when gzipped or zlib-packed, inflated: the bytes of an
    // image file (TIFF or PNG). Empty when the file embeds none; loaders then use textureFileName.
    std::vector<uint8_t> textureImageData;
    bool yCoordFlipped = true; // yCoordFlipped, as written; files of the designer carry 1
};

std::optional<ParticleDescription> parseParticleDescription(std::string_view text,
                                                            const std::string& nameForMessages);
std::optional<ParticleDescription> readParticleDescription(const std::filesystem::path& path);

} // namespace px
