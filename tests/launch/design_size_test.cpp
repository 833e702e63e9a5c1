// The design size fitted to the frame: one dimension stays 480 or 800, the aspect follows the frame.
#include <gtest/gtest.h>

#include "launch/design_size.h"

namespace {

struct Fit {
    px::Size frame;
    px::Size design;
};

class DesignSizeFit : public testing::TestWithParam<Fit> {};

TEST_P(DesignSizeFit, KeepsOneDimensionAndTheFrameAspect) {
    const Fit fit = GetParam();
    const px::Size design = launch::fitDesignToFrame(fit.frame);
    EXPECT_NEAR(design.width, fit.design.width, 0.01);
    EXPECT_NEAR(design.height, fit.design.height, 0.01);
    EXPECT_NEAR(design.width / design.height, fit.frame.width / fit.frame.height, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Frames, DesignSizeFit,
                         testing::Values(Fit{{480, 800}, {480, 800}},       // the design itself
                                         Fit{{1080, 1920}, {480, 853.33f}}, // taller: width stays
                                         Fit{{1200, 1600}, {600, 800}},     // wider: height stays
                                         Fit{{240, 320}, {600, 800}},       // the small screen is wider
                                         Fit{{960, 1600}, {480, 800}},      // same aspect, larger
                                         Fit{{800, 800}, {800, 800}}));     // a square window

TEST(DesignSize, FrameWithoutAreaKeepsTheDesignSize) {
    EXPECT_EQ(launch::fitDesignToFrame({0, 0}), kDesignSize);
    EXPECT_EQ(launch::fitDesignToFrame({1080, 0}), kDesignSize);
}

} // namespace
