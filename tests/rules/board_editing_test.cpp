// Exact boards for tests and scenarios: pieces and blocks put into cells keep the grids in step.
#include <gtest/gtest.h>

#include "link_board.h"

namespace {

// Checks that editing one cell changes its piece, lock, cell kind and blocks together. The fixture
// lays a single row: A at (0,0), B at (1,0) and a hole at (2,0). The first test edits (0,0) again
// and again, while the second aims at places that are no cells and counts log lines, which works
// because play() has emptied the log.
class BoardEditingTest : public LinkBoardTest {
  protected:
    void SetUp() override {
        play();
        lay({"AB."});
    }
};

TEST_F(BoardEditingTest, CellKindsFollowThePieceAndItsIce) {
    struct Case {
        const char* what;
        FruitType type;
        int iceHits;
        int kind;
        bool locked;
    };
    const Case cases[] = {
        {"a fruit", static_cast<FruitType>(3), 0, 3, false},
        {"a fruit under ice", static_cast<FruitType>(3), 1, kCellFixed, true},
        {"mud", FruitTypeNiKuan, 0, kCellFixed, true},
        {"a placeholder", FruitTypePlaceholder, 0, kCellFixed, false},
        {"a collectible", FruitTypeMao, 0, FruitTypeMao, false},
        {"no piece", FruitTypeNone, 0, kCellEmpty, false},
    };
    for (const Case& c : cases) {
        // Ice is laid before the piece, so the new piece has to take its lock from ice already in
        // the cell.
        ASSERT_TRUE(board_editing::replaceBlocks(*board, 0, 0, 0, c.iceHits)) << c.what;
        ASSERT_TRUE(board_editing::replacePiece(*board, 0, 0, c.type)) << c.what;
        EXPECT_EQ(board->cellKinds[0][0], c.kind) << c.what;
        if (FruitMode* p = piece({0, 0})) {
            EXPECT_EQ(p->locked, c.locked) << c.what;
        }
    }
    // Taking the ice away frees the piece under it.
    board_editing::replaceBlocks(*board, 0, 0, 0, 1);
    board_editing::replacePiece(*board, 0, 0, static_cast<FruitType>(3), DaoJuHeng);
    board_editing::replaceBlocks(*board, 0, 0, 2, 0);
    EXPECT_FALSE(piece({0, 0})->locked);
    EXPECT_EQ(piece({0, 0})->daoJu, DaoJuHeng);
    // Without ice above it a land tile sits in blocks; floorBlocks holds it only while ice covers
    // it.
    EXPECT_EQ(board->blocks[0][0]->type, FruitTypeLand);
    EXPECT_EQ(board->floorBlocks[0][0], nullptr);
}

TEST_F(BoardEditingTest, CellsOffTheBoardAreRefusedWithOneLogLine) {
    const FruitMode* before = piece({1, 0});
    for (const Cell& cell : {Cell{2, 0}, Cell{9, 0}, Cell{0, -1}}) {
        EXPECT_FALSE(board_editing::replacePiece(*board, cell.first, cell.second, FruitTypeFirstFruit));
        EXPECT_FALSE(board_editing::replaceBlocks(*board, cell.first, cell.second, 1, 0));
        // Two refused calls, one line each; taking the log empties it for the next cell.
        EXPECT_EQ(game.takeLog().size(), 2u);
    }
    EXPECT_EQ(piece({1, 0}), before);
    EXPECT_EQ(board->cellKinds[2][0], kCellNone);
}

} // namespace
