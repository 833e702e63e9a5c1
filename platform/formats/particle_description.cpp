// Particle-system descriptions: the emitter settings a particle designer writes into a plist.
#include "platform/formats/particle_description.h"

#include <array>
#include <type_traits>
#include <utility>

#include "platform/formats/base64.h"
#include "platform/formats/decompress.h"
#include "platform/formats/format_fault.h"
#include "platform/formats/number_text.h"
#include "platform/formats/plist.h"
#include "platform/formats/text_file.h"

namespace px {
namespace {

// Embedded textures are small; anything that inflates beyond this is not a texture of ours.
constexpr size_t kMaxEmbeddedImageBytes = 32u << 20;

using D = ParticleDescription;

// Pairs a plist key with the member it fills. readDescription walks this table, so a new float
// setting needs a member and a row here, and the key must match the file's spelling exactly,
// including case.
constexpr auto kFloatKeys = std::to_array<std::pair<const char*, float D::*>>({
    {"duration", &D::duration},
    {"angle", &D::angle},
    {"angleVariance", &D::angleVariance},
    {"particleLifespan", &D::particleLifespan},
    {"particleLifespanVariance", &D::particleLifespanVariance},
    {"startParticleSize", &D::startParticleSize},
    {"startParticleSizeVariance", &D::startParticleSizeVariance},
    {"finishParticleSize", &D::finishParticleSize},
    {"finishParticleSizeVariance", &D::finishParticleSizeVariance},
    {"rotationStart", &D::rotationStart},
    {"rotationStartVariance", &D::rotationStartVariance},
    {"rotationEnd", &D::rotationEnd},
    {"rotationEndVariance", &D::rotationEndVariance},
    {"speed", &D::speed},
    {"speedVariance", &D::speedVariance},
    {"radialAcceleration", &D::radialAcceleration},
    {"radialAccelVariance", &D::radialAccelVariance},
    {"tangentialAcceleration", &D::tangentialAcceleration},
    {"tangentialAccelVariance", &D::tangentialAccelVariance},
    {"maxRadius", &D::maxRadius},
    {"maxRadiusVariance", &D::maxRadiusVariance},
    {"minRadius", &D::minRadius},
    {"minRadiusVariance", &D::minRadiusVariance},
    {"rotatePerSecond", &D::rotatePerSecond},
    {"rotatePerSecondVariance", &D::rotatePerSecondVariance},
});

// Suffixes joined to the names in kVectorKeys: "gravity" and "y" make the key "gravityy".
constexpr auto kAxes =
    std::to_array<std::pair<const char*, float Vec2::*>>({{"x", &Vec2::x}, {"y", &Vec2::y}});
constexpr auto kVectorKeys = std::to_array<std::pair<const char*, Vec2 D::*>>({
    {"sourcePosition", &D::sourcePosition},
    {"sourcePositionVariance", &D::sourcePositionVariance},
    {"gravity", &D::gravity},
});

// Suffixes joined to the names in kColorKeys, so "startColorVariance" and "Red" make
// "startColorVarianceRed".
constexpr auto kComponents =
    std::to_array<std::pair<const char*, float ParticleColor::*>>({{"Red", &ParticleColor::r},
                                                                   {"Green", &ParticleColor::g},
                                                                   {"Blue", &ParticleColor::b},
                                                                   {"Alpha", &ParticleColor::a}});
constexpr auto kColorKeys = std::to_array<std::pair<const char*, ParticleColor D::*>>({
    {"startColor", &D::startColor},
    {"startColorVariance", &D::startColorVariance},
    {"finishColor", &D::finishColor},
    {"finishColorVariance", &D::finishColorVariance},
});

// emitterType is not listed because it is an enum and needs its own range check in
// readDescription.
constexpr auto kIntKeys = std::to_array<std::pair<const char*, int D::*>>({
    {"maxParticles", &D::maxParticles},
    {"positionType", &D::positionType},
    {"blendFuncSource", &D::blendFuncSource},
    {"blendFuncDestination", &D::blendFuncDestination},
});

// Leaves out as it is when the key is absent. Counts and GL enums are written as <real> as often as
// <integer>, so both number elements are taken for either type.
template <class T> void readNumber(const PlistDict& dict, const std::string& key, T& out) {
    const auto* value = dict.find(key);
    if (!value) return;
    // real() also accepts an <integer>, so both elements arrive here as a double. For an int
    // member toInt then drops the fraction: 771.0 gives 771 and 1.5 gives 1.
    auto real = value->real();
    std::optional<T> number;
    if constexpr (std::is_same_v<T, float>)
        number = real ? toFloat(*real) : std::nullopt;
    else
        number = real ? toInt(*real) : std::nullopt;
    // A string, a boolean or a number outside the range of T ends up here. fail does not return,
    // so the dereference below has a value.
    if (!number) fail(key + " is not a number of the kind expected");
    out = *number;
}

// Leaves out untouched when the key is absent, like readNumber; a value of another kind is a
// fault, not a missing key.
void readString(const PlistDict& dict, const std::string& key, std::string& out) {
    const auto* value = dict.find(key);
    if (!value) return;
    if (!value->string()) fail(key + " is not a string");
    out = *value->string();
}

// Undoes the two layers around the embedded image: base64 first, then gzip or zlib if the decoded
// bytes look like either. Bytes that look like neither are returned as they are, since the packing
// is optional.
std::vector<uint8_t> decodeEmbeddedImage(const std::string& text) {
    auto bytes = decodeBase64(text);
    if (!bytes) fail("textureImageData is not valid base64");
    if (!looksLikeGzip(*bytes) && !looksLikeZlib(*bytes)) return std::move(*bytes);
    // The limit bounds the unpacked size, which a small packed input says nothing about.
    auto inflated = inflateZlibOrGzip(*bytes, kMaxEmbeddedImageBytes);
    if (!inflated.error.empty()) fail("textureImageData: " + inflated.error);
    // A member of a local is not moved implicitly on return; without std::move the whole image
    // would be copied.
    return std::move(inflated.bytes);
}

ParticleDescription readDescription(const PlistDict& dict) {
    // Tested before the other keys, so that a foreign plist is reported as such and not by a
    // complaint about some key it happens to share.
    if (!dict.find("maxParticles")) fail("not a particle description (no maxParticles)");
    // Starts with the defaults of the struct; the readers below overwrite just what the file
    // contains.
    D out;
    for (const auto& [key, member] : kFloatKeys)
        readNumber(dict, key, out.*member);
    // Three vectors by two axes give six keys. out.*member.*component groups from the left: first
    // the vector in out, then its coordinate.
    for (const auto& [key, member] : kVectorKeys)
        for (const auto& [axis, component] : kAxes)
            readNumber(dict, std::string(key) + axis, out.*member.*component);
    // Four colours by four components, sixteen keys in the same manner.
    for (const auto& [key, member] : kColorKeys)
        for (const auto& [suffix, component] : kComponents)
            readNumber(dict, std::string(key) + suffix, out.*member.*component);
    for (const auto& [key, member] : kIntKeys)
        readNumber(dict, key, out.*member);
    // Zero passes. The value is already truncated here, so -0.5 counts as 0.
    if (out.maxParticles < 0) fail("maxParticles is negative");

    // Starting from 0 makes an absent key mean the gravity emitter.
    int emitterType = 0;
    readNumber(dict, "emitterType", emitterType);
    // The check comes before the cast, so that the enum holds one of its two named values.
    if (emitterType != 0 && emitterType != 1) fail("unknown emitterType " + std::to_string(emitterType));
    out.emitterType = static_cast<EmitterType>(emitterType);

    for (auto [key, member] :
         {std::pair{"rotationIsDir", &D::rotationIsDir}, std::pair{"yCoordFlipped", &D::yCoordFlipped}}) {
        const auto* value = dict.find(key);
        if (!value) continue;
        // boolean() takes numbers as well, so <integer>1</integer> reads as true.
        auto flag = value->boolean();
        if (!flag) fail(std::string(key) + " is not a boolean");
        out.*member = *flag;
    }

    readString(dict, "configName", out.configName);
    readString(dict, "textureFileName", out.textureFileName);
    std::string imageData;
    readString(dict, "textureImageData", imageData);
    // An absent key and an empty string both leave imageData empty, and then textureImageData
    // stays empty too.
    if (!imageData.empty()) out.textureImageData = decodeEmbeddedImage(imageData);
    return out;
}

} // namespace

// Works in two stages, text to plist and plist to description, each under its own parseOrLog.
std::optional<ParticleDescription> parseParticleDescription(std::string_view text,
                                                            const std::string& nameForMessages) {
    auto plist = parsePlist(text, nameForMessages);
    // parsePlist has already logged the reason, so nothing more is reported here.
    if (!plist) return std::nullopt;
    return parseOrLog(nameForMessages, [&] {
        if (!plist->dict()) fail("not a particle description (the plist is not a dictionary)");
        // The dictionary belongs to plist, which outlives the call; the description copies what it
        // needs from it.
        return readDescription(*plist->dict());
    });
}

std::optional<ParticleDescription> readParticleDescription(const std::filesystem::path& path) {
    return readAndParse(path, parseParticleDescription);
}

} // namespace px
