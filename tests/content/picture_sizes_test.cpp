// The pictures whose size the game's geometry depends on have exactly that size, as frames and as files.
#include <gtest/gtest.h>

#include "content_index.h"

namespace {

struct Expected {
    std::string name;
    int width;
    int height;
};

// A piece's content size is its touch area and the half-cell offset of the link line: one 60 x 60 cell.
// The cell base is drawn at half scale; full-screen pictures are made for the 480 x 800 design.
std::vector<Expected> frameSizes() {
    std::vector<Expected> sizes{{"gezibk.png", 120, 120}, {"di1.png", 60, 60},    {"di2.png", 60, 60},
                                {"color.png", 60, 60},    {"djmao.png", 60, 60},  {"djnikuan.png", 60, 60},
                                {"spding.png", 480, 110}, {"dlgbk.png", 480, 800}};
    for (int kind = 1; kind <= 15; ++kind) {
        auto base = kind <= 8 ? "fruit" + std::to_string(kind) : "dot" + std::to_string(kind);
        sizes.push_back({base + ".png", 60, 60});
    }
    return sizes;
}

// Digit strips: one row of eleven glyph cells, "0" to "9" and then ":".
std::vector<Expected> stripCells() {
    std::vector<Expected> cells{{"scorenumber.png", 18, 26},      {"movenumber.png", 23, 35},
                                {"targetnumber.png", 13, 19},     {"targescorenumber.png", 26, 43},
                                {"targemubianscore.png", 17, 23}, {"levnumber.png", 26, 39}};
    for (int kind = 1; kind <= 15; ++kind)
        cells.push_back({"number_score" + std::to_string(kind) + ".png", 19, 30});
    return cells;
}

TEST(PictureSizes, FramesThatFixTheBoardAndScreenGeometry) {
    auto frames = pxtest::loadFrames(pxtest::readManifest());
    for (const auto& e : frameSizes()) {
        auto it = frames.find(e.name);
        ASSERT_NE(it, frames.end()) << e.name;
        EXPECT_EQ(it->second.size.width, e.width) << e.name;
        EXPECT_EQ(it->second.size.height, e.height) << e.name;
    }
}

TEST(PictureSizes, DigitStripsAreElevenCellsWideAsFileAndAsFrame) {
    auto frames = pxtest::loadFrames(pxtest::readManifest());
    for (const auto& e : stripCells()) {
        SCOPED_TRACE(e.name);
        auto png = pxtest::pngSize(pxtest::contentDir() / e.name);
        ASSERT_TRUE(png);
        EXPECT_EQ(png->first, 11 * e.width);
        EXPECT_EQ(png->second, e.height);
        auto it = frames.find(e.name);
        ASSERT_NE(it, frames.end());
        EXPECT_EQ(it->second.size.width, 11 * e.width);
        EXPECT_EQ(it->second.size.height, e.height);
    }
}

} // namespace
