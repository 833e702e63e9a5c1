// Shrinking a picture: clear pixels add no colour, partly covered pixels count by their share, and the
// size rounds up with the edge repeated.
#include <gtest/gtest.h>

#include "platform/render/image_reduction.h"

TEST(ImageReduction, AreaFilterWeightsCoverageAndAlpha) {
    // One row: opaque red, clear black, opaque blue, opaque blue, opaque blue.
    const px::DecodedImage row{
        5, 1, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
    const px::DecodedImage half = px::reduceImage(row, 0.5f);
    ASSERT_EQ(half.width, 3);
    ASSERT_EQ(half.height, 1);
    // Red keeps its colour at half the coverage (not a darker red); the last pixel repeats blue.
    const std::vector<uint8_t> halved{255, 0, 0, 128, 0, 0, 255, 255, 0, 0, 255, 255};
    EXPECT_EQ(half.pixels, halved);

    // At 0.4 the first pixel covers red, black and half of the first blue: a mix of the two colours only.
    const px::DecodedImage small = px::reduceImage(row, 0.4f);
    ASSERT_EQ(small.width, 2);
    const std::vector<uint8_t> mixed{170, 0, 85, 153, 0, 0, 255, 255};
    EXPECT_EQ(small.pixels, mixed);

    EXPECT_EQ(px::reduceImage(row, 1.0f).pixels, row.pixels);
}
