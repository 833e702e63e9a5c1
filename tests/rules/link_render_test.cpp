// Draws a link being dragged and a link clearing into PNG files beside the test, for looking at.
#include <gtest/gtest.h>

#include <filesystem>

#include "link_board.h"
#include "platform/app/render_view.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_screenshot.h"

namespace {

class LinkRenderTest : public LinkBoardTest {
  protected:
    void shoot(const std::string& png) {
        px::Director& director = px::director();
        ASSERT_TRUE(director.getView()->screenshot(director.buildDrawList(), director, png));
        EXPECT_GT(std::filesystem::file_size(png), 10000u);
    }
};

TEST_F(LinkRenderTest, LinkWhileDraggingAndClearingDrawsToPng) {
    game.backend().setScreenshotHook(px::writeScreenshotPng);
    play();
    lay({
        "BCBCBCBC",
        "CBCBCBCB",
        "BCBCBCBC",
        "CBCBCBCB",
        "BCBCBCBC",
        "CBCBCBCB",
        "BCBCBCBC",
        "CBCBCBCB",
        "BCBCBCBC",
    });
    // Every direction of stroke: down-left, down, down-right, right, up-right, up, up-left, left.
    const std::vector<Cell> path = {{1, 6}, {0, 5}, {0, 4}, {1, 3}, {2, 3},
                                    {3, 4}, {3, 5}, {2, 6}, {1, 7}, {0, 7}};
    for (const Cell& cell : path)
        board_editing::replacePiece(*board, cell.first, cell.second, typeOf('A'));
    board_editing::replaceBlocks(*board, 4, 4, 0, 2);
    board_editing::replacePiece(*board, 4, 5, FruitTypeNiKuan);
    drag(path);
    ASSERT_EQ(board->selFruits.size(), path.size());
    game.advance(0.5f);
    shoot("rules_link_dragging.png");
    lift(path.back());
    game.advance(0.35f);
    shoot("rules_link_clearing.png");
}

} // namespace
