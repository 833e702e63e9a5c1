// Fingers on the shared corners of cells, through the real input path at two screen sizes: every point
// belongs to one piece, so a corner neither adds two pieces nor bends a diagonal link.
#include <gtest/gtest.h>

#include "link_board.h"

namespace {

class CornerTouch : public LinkBoardTest, public ::testing::WithParamInterface<px::Size> {
  protected:
    CornerTouch() : LinkBoardTest(GetParam()) {}

    void SetUp() override {
        play();
        lay({"AAAA", "AAAA", "AAAA", "AAAA"});
    }

    // The world point a finger reports at the top-right corner of cell (c, r), given as the screen pixel
    // of that corner and converted the way the desktop backend converts every finger.
    px::Vec2 corner(int c, int r) const {
        const px::Vec2 world = onScreen(*board, board->cellCentre(c, r) + px::Vec2{30, 30});
        const px::Director& director = px::director();
        const px::Rect viewport = director.getViewportInPixels();
        const float scale = director.getContentScale();
        const px::Vec2 pixel{viewport.minX() + world.x * scale, viewport.maxY() - world.y * scale};
        return director.pixelToWorld(pixel);
    }
};

TEST_P(CornerTouch, AFingerDownOnACornerTakesOnePiece) {
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            game.touchDown(0, corner(c, r));
            EXPECT_EQ(linkCells().size(), 1u) << "corner of " << c << "," << r;
            game.touchUp(0, corner(c, r));
        }
    }
}

TEST_P(CornerTouch, ADiagonalDragThroughCornersLinksTheDiagonalOnly) {
    game.touchDown(0, at({0, 0}));
    for (int i = 0; i < 3; ++i) {
        game.touchMove(0, corner(i, i));
        game.touchMove(0, at({i + 1, i + 1}));
    }
    EXPECT_EQ(linkCells(), (std::vector<Cell>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
}

INSTANTIATE_TEST_SUITE_P(Screens, CornerTouch, ::testing::Values(px::Size{480, 800}, px::Size{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
