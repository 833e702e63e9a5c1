// The desktop window shrinks to the display's usable area, keeping the aspect ratio exactly where it can.
#include <gtest/gtest.h>

#include "platform/sdl/window_fit.h"

namespace {

TEST(WindowFit, ShrinksOnlyWhatDoesNotFitAndKeepsTheAspectRatio) {
    struct Case {
        px::Size wanted, usable, fitted;
    };
    const Case cases[] = {
        {{480, 800}, {1920, 1040}, {480, 800}},     // fits: untouched
        {{1080, 1920}, {1920, 1040}, {585, 1040}},  // too tall: height sets the scale
        {{1080, 1920}, {800, 2400}, {792, 1408}},   // too wide: width sets the scale, 9:16 kept exactly
        {{960, 1600}, {1280, 997}, {597, 995}},     // 3:5 kept: the layout is the same as unshrunk
        {{1081, 1920}, {1920, 1040}, {585, 1040}},  // no small ratio: nearly the same one
        {{1080, 1920}, {1080, 1920}, {1080, 1920}}, // exactly the usable area
        {{1080, 1920}, {0, 0}, {1080, 1920}},       // the display could not tell
        {{0.5f, 900}, {1280, 800}, {1, 800}},       // a side under one point: no ratio with a zero side
    };
    for (const Case& c : cases) {
        const px::Size got = px::fitWindowInside(c.wanted, c.usable);
        EXPECT_EQ(got, c.fitted) << c.wanted.width << "x" << c.wanted.height << " in " << c.usable.width
                                 << "x" << c.usable.height << " gave " << got.width << "x" << got.height;
        EXPECT_LE(got.width, c.usable.width > 0 ? c.usable.width : got.width);
        EXPECT_LE(got.height, c.usable.height > 0 ? c.usable.height : got.height);
    }
}

} // namespace
