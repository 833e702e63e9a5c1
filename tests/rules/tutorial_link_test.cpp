// Level 1's two tutorial moves: only the shown cells link, the board stays bright, and only a link of
// the shown length is taken.
#include <gtest/gtest.h>

#include "link_board.h"

namespace {

class TutorialLinkTest : public LinkBoardTest {
  protected:
    void SetUp() override {
        play(1);
        lay({"AAAAAAAA", "AAAAAAAA", "AAAAAAAA", "AAAAAAAA", "AAAAAAAA", "AAAAAAAA", "AAAAAAAA"});
    }
};

TEST_F(TutorialLinkTest, FirstMoveTakesOnlyItsCellsAndDimsNothing) {
    board->movesLeft = 20;
    // The shown cells are columns 3 to 5 of the fourth row from the top, and (2,5) is off the path.
    drag({{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}});
    EXPECT_EQ(linkCells(), (std::vector<Cell>{{3, 5}, {4, 5}, {5, 5}}));
    EXPECT_TRUE(board->selQuans.empty());
    lift({6, 5});
    EXPECT_EQ(board->movesLeft, 19);
    EXPECT_EQ(board->score, 45);
}

TEST_F(TutorialLinkTest, SecondMoveDropsALinkShorterThanItsPath) {
    board->movesLeft = 19;
    drag({{2, 3}, {2, 2}, {3, 3}});
    ASSERT_EQ(board->selFruits.size(), 3u);
    lift({3, 3});
    EXPECT_EQ(board->movesLeft, 19);
    EXPECT_EQ(board->score, 0);
    EXPECT_TRUE(piece({2, 3})->isVisible());
}

} // namespace
