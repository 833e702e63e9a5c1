// The move check and the reshuffle: which boards offer a link, the animated swaps, the fill after them,
// and the boards that no shuffle can mend.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "flow/board_cells.h"
#include "flow_board.h"

namespace {

// Starts the move check or a shuffle on a laid board, then steps frames and compares the pieces
// with what was there before. TestHaveLink either logs OK or begins shuffling, and busyCount stays
// above 0 while swaps run; a shuffle that ends without a link leads to the next one, up to a limit
// counted in shuffleCount. ChongXinBuJu and ChongXinTianChong are also called directly, to see one
// shuffle and the fill on their own.
class MoveCheckTest : public FlowBoardTest {
  protected:
    // Keyed by piece, so a swap shows as the same pointer with another cell.
    std::map<FruitMode*, Cell> cellsOfPieces() const {
        std::map<FruitMode*, Cell> cells;
        for (int c = 0; c < kBoardSize; ++c)
            for (int r = 0; r < kBoardSize; ++r)
                if (FruitMode* p = board->pieces[c][r]) cells[p] = {c, r};
        return cells;
    }
    std::string kinds(int rows, int cols) const {
        std::string all;
        for (const std::string& row : headedFor(rows, cols))
            all += row;
        std::sort(all.begin(), all.end());
        return all;
    }
};

TEST_F(MoveCheckTest, FindsALinkOfThreeThroughAnyNeighbour) {
    struct Case {
        const char* what;
        std::initializer_list<std::string> board;
        bool link;
    };
    // A link needs a piece with two like neighbours, diagonals included: in the first board (1,0)
    // touches (0,0) and (2,1), while in the last the locked piece cuts (0,0) and (0,1) off from
    // (2,0).
    const Case cases[] = {
        {"two side by side and a third diagonal", {"BCA", "AAC"}, true},
        {"(0,0), (1,1), (2,0): the middle touches both", {"CAD", "ABA"}, true},
        {"(0,0), (2,0), (4,0) and nothing else alike", {"BCDBC", "ABACA"}, false},
        {"a locked piece is no partner", {"ADC", "AIA"}, false},
    };
    for (const Case& c : cases) {
        layFlow(c.board);
        game.takeLog();
        board->TestHaveLink();
        EXPECT_EQ(logged("OK"), c.link) << c.what;
        EXPECT_EQ(board->busyCount > 0, !c.link) << c.what << ": a board without a link is shuffled";
        game.advance(5.0f);
        EXPECT_EQ(board->busyCount, 0) << c.what;
    }
}

TEST_F(MoveCheckTest, ShuffleSwapsFreePiecesInPairsAndLeavesTheRestInPlace) {
    layFlow({"BCDBC", "ABAC*", "IP_.M"});
    const auto before = cellsOfPieces();
    const std::string kindsBefore = kinds(3, 5);
    board->ChongXinBuJu();
    EXPECT_EQ(board->busyCount, 8) << "nine free pieces: four pairs";
    // Read before a frame has run: the grid holds the new cells at once, and only the drawn
    // positions still travel.
    const auto after = cellsOfPieces();
    int stayed = 0;
    for (const auto& [piece, cell] : before) {
        if (!freePiece(piece)) {
            EXPECT_EQ(after.at(piece), cell) << "locked, placeholder, mud and collectible keep their cells";
            continue;
        }
        if (after.at(piece) == cell) ++stayed;
        EXPECT_EQ(board->cellKinds[after.at(piece).first][after.at(piece).second], piece->getType());
    }
    EXPECT_EQ(stayed, 1) << "the odd one out";

    // The swaps take 0.6 s: every swapped piece is on its way after 35 steps and in its new cell after 36,
    // when the board (still without a link) starts the next shuffle.
    const auto inPlace = [&] {
        // Pieces that kept their cell are left out, as they would count as placed from the start.
        int placed = 0;
        for (const auto& [piece, cell] : after)
            if (before.at(piece) != cell &&
                piece->getPosition() == board->cellCentre(cell.first, cell.second))
                ++placed;
        return placed;
    };
    game.stepFrames(35);
    EXPECT_EQ(board->busyCount, 8);
    EXPECT_EQ(inPlace(), 0);
    game.stepFrames(1);
    EXPECT_EQ(inPlace(), 8);
    game.advance(5.0f);
    EXPECT_EQ(board->busyCount, 0);
    // Only the empty cell may change, into an F, which sorts to another place than the underscore
    // did.
    std::string filled = kindsBefore;
    std::replace(filled.begin(), filled.end(), '_', kNewKind);
    std::sort(filled.begin(), filled.end());
    EXPECT_EQ(kinds(3, 5), filled) << "the same pieces, and the empty cell filled";
    for (const auto& [piece, cell] : cellsOfPieces())
        EXPECT_EQ(piece->getPosition(), board->cellCentre(cell.first, cell.second));
}

TEST_F(MoveCheckTest, FillAfterShufflePlacesNewPiecesWithoutAFall) {
    // A stands right above the empty cell, yet the fill must put a new piece there and not let A
    // drop.
    layFlow({"AB", "_C"});
    board->ChongXinTianChong();
    ASSERT_NE(board->pieces[0][0], nullptr);
    EXPECT_EQ(board->pieces[0][0]->getPosition(), board->cellCentre(0, 0));
    EXPECT_EQ(board->cellKinds[0][0], kNewKind - 'A' + 1);
    EXPECT_EQ(board->busyCount, 0);
}

TEST_F(MoveCheckTest, BoardWhereNoPieceHasTwoFreeNeighboursIsLeftPlayable) {
    // Holes keep the pieces two cells apart, so no order of them can form a link.
    layFlow({"A.B.C", ".....", "D.A.B"});
    game.takeLog();
    board->TestHaveLink();
    EXPECT_TRUE(logged("no link can be made on this board; it is not shuffled"));
    EXPECT_EQ(board->busyCount, 0) << "no endless shuffling";
    game.advance(1.0f);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_FALSE(GameScene::blPause);
}

TEST_F(MoveCheckTest, BoardThatNoShuffleCanMendGetsALinkByRecolouringAfterFiveShuffles) {
    // Three different kinds: the middle piece has two neighbours, so shuffling starts, but no
    // order gives three alike until two pieces change kind.
    layFlow({"ABC"});
    game.takeLog();
    board->TestHaveLink();
    // One shuffle follows another within a frame, so count them by the scene's own tally, seen every frame.
    int shuffles = board->shuffleCount;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        game.stepFrames(1);
        // The highest tally is kept, since it is back at 0 once a link has been found.
        shuffles = std::max(shuffles, board->shuffleCount);
    }
    EXPECT_EQ(shuffles, 5);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_TRUE(logged("no link after 5 shuffles; two pieces recoloured into one"));
    board->TestHaveLink();
    EXPECT_TRUE(logged("OK"));
    EXPECT_EQ(board->shuffleCount, 0);
}

} // namespace
