// The board origin: centred on the cells a layout uses, placeholders left out, on a 480-wide screen.
#include <gtest/gtest.h>

#include "board/board_origin.h"

namespace {

// Checks the arithmetic that places a board on the screen, on bare grids and column ranges without
// a scene. The helper fills the grid with kCellNone before it writes the listed {x, y, code}
// cells, so a test names just the cells it cares about.
BoardGrid<int> layoutOf(std::initializer_list<std::array<int, 3>> cells) {
    BoardGrid<int> codes;
    for (auto& column : codes)
        column.fill(kCellNone);
    for (const auto& [x, y, code] : cells)
        codes[x][y] = code;
    return codes;
}

int originForColumns(int minX, int maxX) {
    return centredBoardOrigin(fullBoardOrigin(60, 480), minX, maxX, 60);
}

TEST(BoardOrigin, FullBoardAndUsedColumnsAreCentredOnTheScreen) {
    EXPECT_EQ(fullBoardOrigin(60, 480), -15);
    // The expected values fit 240 - 60 * (minX + maxX) / 2, here 240 - 210 = 30.
    EXPECT_EQ(originForColumns(0, 7), 30); // columns at 30 .. 450
    EXPECT_EQ(originForColumns(2, 6), 0);  // columns at 120 .. 360
    EXPECT_EQ(originForColumns(0, 8), 0);
}

TEST(BoardOrigin, PlaceholdersAtTheEdgeDoNotCount) {
    // The cells coded 1 reach all four edges; 2 and 5 alone set the bounds.
    const auto codes = layoutOf({{0, 4, 1}, {8, 0, 1}, {2, 2, 2}, {6, 6, 5}, {4, 8, 1}});
    const auto bounds = playingCellBounds(codes);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->minX, 2);
    EXPECT_EQ(bounds->maxX, 6);
    EXPECT_EQ(bounds->minY, 2);
    EXPECT_EQ(bounds->maxY, 6);
}

TEST(BoardOrigin, OnlyPlaceholdersGiveNoBounds) {
    EXPECT_FALSE(playingCellBounds(layoutOf({{3, 3, 1}})));
}

} // namespace
