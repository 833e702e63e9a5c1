// Halving a picture: clear pixels add no colour, and an odd side repeats its last column.
#include <gtest/gtest.h>

#include "platform/render/image_halving.h"

TEST(ImageHalving, ClearPixelsAddNoColourAndOddSidesRepeatTheirEdge) {
    // One row of three: opaque red, clear black, opaque blue at half alpha.
    const px::DecodedImage row{3, 1, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 128}};
    const px::DecodedImage half = px::halveImage(row);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // Red keeps its colour at half the coverage (not a darker red); blue is averaged with its own copy.
    const std::vector<uint8_t> expected{255, 0, 0, 128, 0, 0, 255, 128};
    EXPECT_EQ(half.pixels, expected);
}
