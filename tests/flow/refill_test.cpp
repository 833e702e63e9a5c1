// The refill pass by pass: straight falls, new pieces from the top and below holes, diagonal slides, the
// faster falls after a win, and the settled board handing over to the end-of-move step.
#include <gtest/gtest.h>

#include "flow_board.h"

namespace {

using Picture = std::vector<std::string>;

class RefillTest : public FlowBoardTest {
  protected:
    // Runs the first pass as the end-of-clear step does, then the following ones; one picture per pass.
    // The board has no goals and no moves left, so once it rests the win opens and nothing else moves.
    std::vector<Picture> passes(int rows, int cols, size_t count) {
        board->movesLeft = 0;
        std::vector<Picture> seen;
        board->TianKongHangNew();
        seen.push_back(headedFor(rows, cols));
        while (seen.size() < count) {
            nextPass(rows, cols);
            seen.push_back(headedFor(rows, cols));
        }
        return seen;
    }
};

TEST_F(RefillTest, EmptyColumnFillsOneCellPerPassFromTheTop) {
    layFlow({"_", "_", "_", "_", "_", "_", "_", "_", "_"});
    const std::vector<Picture> seen = passes(9, 1, 9);
    for (size_t pass = 0; pass < seen.size(); ++pass) {
        // Rows top first: the top pass + 1 rows hold new pieces.
        Picture expected(pass + 1, std::string(1, kNewKind));
        expected.resize(9, "_");
        EXPECT_EQ(seen[pass], expected) << "pass " << pass + 1;
    }
    game.advance(0.5f);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(headedFor(9, 1), Picture(9, "F"));
}

TEST_F(RefillTest, PieceFallsOneCellPerPass) {
    layFlow({"A", "_", "_", "_"});
    EXPECT_EQ(passes(4, 1, 3),
              (std::vector<Picture>{{"F", "A", "_", "_"}, {"F", "F", "A", "_"}, {"F", "F", "F", "A"}}));
}

TEST_F(RefillTest, CellUnderAHoleIsFedFromAboveIt) {
    layFlow({".B", "_B", "AB"});
    board->TianKongHangNew();
    const FruitMode* fed = nullptr;
    for (const auto& child : board->boardLayer->getChildren())
        if (auto* p = dynamic_cast<FruitMode*>(child.get()); p && p->col == 0 && p->row == 1) fed = p;
    ASSERT_NE(fed, nullptr);
    const px::Vec2 cell = board->cellCentre(0, 1);
    EXPECT_EQ(fed->getPosition(), (px::Vec2{cell.x, cell.y + 100})) << "drops in from 100 above its cell";
    EXPECT_EQ(board->busyCount, 1);
}

TEST_F(RefillTest, CellUnderAFixedCellIsFilledDiagonally) {
    struct Case {
        const char* what;
        std::initializer_list<std::string> board;
        std::vector<Picture> passes;
    };
    const Case cases[] = {
        {"both sources qualify: the upper-left one slides", {"APB", "C_D"}, {{"_PB", "CAD"}, {"FPB", "CAD"}}},
        {"column 0 takes only the upper-right source", {"PB", "_C"}, {{"PF", "BC"}}},
        {"a source that can still fall in its own column falls there first",
         {".PB", ".__"},
         {{".PF", "._B"}, {".PF", ".FB"}}},
    };
    for (const Case& c : cases) {
        layFlow(c.board);
        const int rows = static_cast<int>(c.board.size());
        const int cols = static_cast<int>(c.board.begin()->size());
        EXPECT_EQ(passes(rows, cols, c.passes.size()), c.passes) << c.what;
        game.advance(1.0f);
        EXPECT_EQ(board->busyCount, 0) << c.what;
    }
}

TEST_F(RefillTest, FallsAreFasterOnceTheGoalsAreMet) {
    for (const bool over : {false, true}) {
        layFlow({"A", "_"});
        board->levelOver = over;
        board->movesLeft = 0; // a won board settles straight into the win
        board->TianKongHangNew();
        game.stepFrames(4); // 0.067 s: past 0.06, short of 0.08
        EXPECT_EQ(board->cellKinds[0][0] == FruitTypeFirstFruit, over) << "levelOver " << over;
        game.advance(1.0f);
    }
}

TEST_F(RefillTest, SettledPassWaitsForRunningAnimations) {
    layFlow({"AB"});
    board->busyCount = 1; // a clear or an award flight still running
    board->TianKongHangNew();
    EXPECT_FALSE(board->levelOver) << "no goal test while something else is busy";
    board->busyCount = 0;
    board->TianKongHangNew();
    EXPECT_TRUE(board->levelOver) << "a level without goals is won on its first settled board";
}

TEST_F(RefillTest, LinkThroughTouchesSettlesWithBusyCountBackAtZero) {
    layFlow({"ABCD", "BCDA", "AAAB"});
    link({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_GT(board->busyCount, 0);
    addGoal(FruitTypeNiKuan, 1); // an open goal keeps the level going
    game.advance(3.0f);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(headedFor(3, 4), (Picture{"FFFD", "ABCA", "BCDB"}));
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) {
            ASSERT_NE(board->pieces[c][r], nullptr);
            EXPECT_EQ(board->cellKinds[c][r], board->pieces[c][r]->getType());
            EXPECT_EQ(board->pieces[c][r]->getPosition(), board->cellCentre(c, r));
        }
}

} // namespace
