// Draws a link being dragged, checked against its reference picture, and a link clearing into PNG files.
#include <gtest/gtest.h>

#include "link_board.h"
#include "support/golden_image.h"
#include "support/screenshot_file.h"

namespace {

using LinkRenderTest = LinkBoardTest;

TEST_F(LinkRenderTest, LinkWhileDraggingAndClearingDrawsToPng) {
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
    // Inside the second pulse, so a pulse that stops after its first half or first cycle shows.
    game.advance(0.5f);
    px::testing::shootScreen("rules_link_dragging.png");
    const std::string fault = golden::compareScreen("link_dragging");
    EXPECT_TRUE(fault.empty()) << fault;
    lift(path.back());
    game.advance(0.35f);
    px::testing::shootScreen("rules_link_clearing.png");
}

} // namespace
