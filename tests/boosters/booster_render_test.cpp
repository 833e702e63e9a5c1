// Draws a booster preview with its award markers, and a bonus ring trail, into PNG files for looking at.
#include <gtest/gtest.h>

#include "booster_board.h"
#include "support/screenshot_file.h"

namespace {

using BoosterRenderTest = BoosterBoardTest;

TEST_F(BoosterRenderTest, PreviewAndBonusRingsDrawToPng) {
    play();
    lay({"BCBCBCBC", "CBCBCBCB", "BCBCBCBC", "CBCBCBCB", "AAAAAAAA", "AAAACBCB", "BCBCBCBC", "CBCBCBCB",
         "BCBCBCBC"});
    arm({0, 4}, DaoJuHeng);
    arm({2, 4}, DaoJuZhouWei);
    arm({5, 3}, DaoJuShu); // met by the row sweep: fires down its column
    arm({3, 6}, DaoJuShu);
    const std::vector<Cell> path = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {3, 3}, {2, 3}, {1, 3}, {0, 3}};
    drag(path);
    ASSERT_EQ(board->selFruits.size(), path.size());
    ASSERT_FALSE(board->djMarks.empty());
    ASSERT_EQ(board->yuanSuFruits.size(), 1u);
    game.advance(0.5f);
    px::testing::shootScreen("boosters_preview.png");

    lift(path.back());
    finishClears();
    board->levelOver = true;
    board->movesLeft = 3;
    board->RunWinBonus();
    game.advance(0.2f);
    px::testing::shootScreen("boosters_bonus_rings.png");
}

} // namespace
