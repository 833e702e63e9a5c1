// Particle descriptions: the designer's real files, embedded textures, defaults and faults.
#include <gtest/gtest.h>

#include "format_test_support.h"
#include "platform/formats/particle_description.h"

namespace px {
namespace {

// Checks that a particle description comes out of plist text with the expected fields, or is
// refused with a report. readParticleDescription takes a path, while parseParticleDescription
// takes the text and a name for it. Both results test false on failure, so the tests assert them
// before reading fields. The tests on real files begin with the skip macro; the defaults and fault
// tests build their text in memory. In startsWith the size is compared first, because std::equal
// would otherwise read past the end of a shorter vector.
bool startsWith(const std::vector<uint8_t>& bytes, std::string_view magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

TEST(ParticleDescription, GravityEmitterWithCountsWrittenAsReals) {
    SKIP_WITHOUT_TESTDATA();
    const auto fire = readParticleDescription(testdataPath("particles/fire.plist"));
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->emitterType, EmitterType::Gravity);
    EXPECT_EQ(fire->maxParticles, 500);
    EXPECT_EQ(fire->blendFuncSource, 770);
    EXPECT_EQ(fire->blendFuncDestination, 1);
    EXPECT_EQ(fire->duration, -1);
    // EXPECT_FLOAT_EQ allows four units in the last place, since the decimal text is rounded on
    // its way to a float. Values such as 0, 1 and -1 are exact, so plain EXPECT_EQ is enough for
    // them.
    EXPECT_FLOAT_EQ(fire->angle, 244.11f);
    EXPECT_FLOAT_EQ(fire->gravity.y, 671.05f);
    EXPECT_FLOAT_EQ(fire->speedVariance, 190.79f);
    EXPECT_FLOAT_EQ(fire->tangentialAcceleration, 144.74f);
    EXPECT_FLOAT_EQ(fire->particleLifespan, 0.7237f);
    EXPECT_FLOAT_EQ(fire->startColor.r, 0.85826635f);
    EXPECT_EQ(fire->startColorVariance.a, 1);
    EXPECT_EQ(fire->finishColor.a, 0);
    EXPECT_EQ(fire->sourcePosition, (Vec2{160, 240}));
    EXPECT_EQ(fire->textureFileName, "fire.png");
    EXPECT_TRUE(fire->textureImageData.empty()) << "an empty textureImageData embeds nothing";
    EXPECT_EQ(fire->configName, "fire");
}

TEST(ParticleDescription, RadialEmitter) {
    SKIP_WITHOUT_TESTDATA();
    const auto flash = readParticleDescription(testdataPath("particles/hyperflash.plist"));
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->emitterType, EmitterType::Radial);
    EXPECT_GT(flash->maxRadius, 0);
    EXPECT_EQ(flash->textureFileName, "hyperflash.png");
}

TEST(ParticleDescription, EmbeddedTexturesDecodeToImageBytes) {
    SKIP_WITHOUT_TESTDATA();
    const auto gzipped = readParticleDescription(testdataPath("particles/duman-2.plist"));
    ASSERT_TRUE(gzipped);
    EXPECT_EQ(gzipped->maxParticles, 2000);
    // The size is counted after decoding and inflating, so output that is cut short fails here
    // even if its first bytes are right.
    EXPECT_EQ(gzipped->textureImageData.size(), 110650u);
    EXPECT_TRUE(startsWith(gzipped->textureImageData, "MM\0*")) << "a big-endian TIFF after inflating";
    EXPECT_EQ(gzipped->sourcePosition, (Vec2{0, 0})) << "sourcePositionx/y are absent";

    const auto raw = readParticleDescription(testdataPath("particles/ex.plist"));
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->maxParticles, 343);
    EXPECT_EQ(raw->textureFileName, "Untitled 1.png");
    EXPECT_EQ(raw->textureImageData.size(), 19778u);
    EXPECT_TRUE(startsWith(raw->textureImageData, "MM\0*"));
}

TEST(ParticleDescription, MissingKeysTakeTheirDefaults) {
    const auto minimal = parseParticleDescription(
        "<plist><dict><key>maxParticles</key><integer>10</integer></dict></plist>", "minimal.plist");
    ASSERT_TRUE(minimal);
    // Duration is compared with a default-constructed struct and so follows a change of that
    // default. The blend, colour, type and flip checks are pinned to literals and would fail
    // instead.
    const ParticleDescription defaults;
    EXPECT_EQ(minimal->maxParticles, 10);
    EXPECT_EQ(minimal->duration, defaults.duration);
    EXPECT_EQ(minimal->blendFuncSource, 770);
    EXPECT_EQ(minimal->blendFuncDestination, 771);
    EXPECT_EQ(minimal->startColor, (ParticleColor{1, 1, 1, 1}));
    EXPECT_EQ(minimal->emitterType, EmitterType::Gravity);
    EXPECT_TRUE(minimal->yCoordFlipped);
}

TEST(ParticleDescription, Faults) {
    // Supplies the one required key first, so that a refusal comes from the added entries and not
    // from a missing maxParticles.
    const auto with = [](const std::string& entries) {
        return "<plist><dict><key>maxParticles</key><integer>10</integer>" + entries + "</dict></plist>";
    };
    // Each row pairs a text with a fragment of its expected report. Two numbers are valid reals
    // that do not fit their field: 1e300 is above the largest float, about 3.4e38, and 1e20 is
    // above the largest 64-bit integer, about 9.2e18. An angle of 90 given as a string is refused,
    // not converted.
    expectRefused(
        {
            {"<plist><dict><key>frames</key><dict/></dict></plist>",
             "not a particle description (no maxParticles)"},
            {"<plist><array/></plist>", "not a dictionary"},
            {with("<key>emitterType</key><integer>2</integer>"), "unknown emitterType 2"},
            {with("<key>angle</key><string>90</string>"), "angle is not a number"},
            {with("<key>startColorRed</key><real>1e300</real>"), "startColorRed is not a number"},
            {with("<key>blendFuncSource</key><real>1e20</real>"), "blendFuncSource is not a number"},
            {"<plist><dict><key>maxParticles</key><integer>-1</integer></dict></plist>",
             "maxParticles is negative"},
            {with("<key>textureImageData</key><string>***</string>"), "not valid base64"},
            // A gzip header followed by garbage.
            {with("<key>textureImageData</key><string>H4sIAAAAAAAAA////w==</string>"), "textureImageData: "},
            {with("<key>rotationIsDir</key><string>yes</string>"), "rotationIsDir is not a boolean"},
        },
        "bad.plist", parseParticleDescription);
}

} // namespace
} // namespace px
