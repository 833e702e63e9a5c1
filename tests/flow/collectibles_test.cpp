// Collectibles: which new piece becomes a due collectible, when one counts as brought down, and what
// taking it does to its goal, its sounds and the next drop.
#include <gtest/gtest.h>

#include <vector>

#include "flow_board.h"

namespace {

// Lays small boards, sets the scene's collectible counters by hand, calls a step of the scene and
// reads back counters, sounds and child nodes. maoDue says that a collectible is wanted, and
// maoCreated is held against maoGoal to tell whether more are still to be made. Two table tests
// call CreateNewFruit and TestMaoClear on their own; the last one lets TianKongHangNew and the
// frames after it carry a collectible through fall, flight and refill. Goals are added after
// layFlow, which empties the goal list.
class CollectiblesTest : public FlowBoardTest {
  protected:
    // The piece CreateNewFruit makes for (col, row), with a collectible due.
    FruitType newPieceAt(int col, int row) {
        // With 1 of 3 made the goal still has room, so the cell alone decides whether a
        // collectible comes.
        board->maoDue = true;
        board->maoGoal = 3;
        board->maoCreated = 1;
        board->CreateNewFruit(col, row);
        // The new piece is looked up by its cell among the layer's children; cleared pieces stay
        // there hidden, so an invisible match is passed over.
        for (const auto& child : board->boardLayer->getChildren())
            if (auto* p = dynamic_cast<FruitMode*>(child.get());
                p && p->col == col && p->row == row && p->isVisible())
                return p->getType();
        return FruitTypeNone;
    }
};

TEST_F(CollectiblesTest, DueCollectibleEntersOnlyWhereItCanComeDown) {
    struct Case {
        const char* what;
        std::initializer_list<std::string> board;
        int col, row;
        bool collectible;
    };
    // Layouts list the top row first but rows count from 0 at the bottom, so {"_", "A", "A"} has
    // its empty cell in row 2 and pieces in rows 1 and 0.
    const Case cases[] = {
        {"a piece in rows 1 and up below it", {"_", "A", "A"}, 0, 2, true},
        {"a piece only in row 0 below it", {"_", "A"}, 0, 1, false},
        {"the bottom row", {"_"}, 0, 0, false},
        {"nothing below but holes and empty cells", {"_", "_", "."}, 0, 2, false},
        {"a placeholder below", {"_", "P", "A"}, 0, 2, false},
        {"a locked piece in a fixed cell below", {"_", "I", "A"}, 0, 2, true},
    };
    for (const Case& c : cases) {
        layFlow(c.board);
        game.takeSounds();
        EXPECT_EQ(newPieceAt(c.col, c.row) == FruitTypeMao, c.collectible) << c.what;
        EXPECT_EQ(board->maoDue, !c.collectible) << c.what << ": stays due for a later piece";
        EXPECT_EQ(board->maoCreated, c.collectible ? 2 : 1) << c.what;
        EXPECT_EQ(heard("sound/keycreate.ogg"), c.collectible) << c.what;
        game.advance(1.0f);
    }
}

TEST_F(CollectiblesTest, TakenOnlyAtTheBottomOfItsColumn) {
    struct Case {
        const char* what;
        std::initializer_list<std::string> board;
        int taken;
    };
    const Case cases[] = {
        {"in row 0", {"A", "*"}, 1},
        {"resting on a hole in row 0", {"*", "."}, 1},
        {"above a placeholder", {"*", "P"}, 1},
        {"above a locked piece", {"*", "I"}, 0},
        {"above mud", {"*", "M"}, 0},
        {"above another piece", {"*", "A"}, 0},
        {"two in one column: one per call", {"*", "*"}, 1},
        {"two columns: both at once", {"**"}, 2},
    };
    for (const Case& c : cases) {
        layFlow(c.board);
        FruitMuBiao* goal = addGoal(FruitTypeMao, 5);
        board->maoGoal = 5;
        // Five made of five: taking a collectible must not make another one due.
        board->maoCreated = 5;
        board->maoDue = false;
        game.takeSounds();
        EXPECT_EQ(board->TestMaoClear(), c.taken > 0) << c.what;
        EXPECT_EQ(goal->count, 5 - c.taken) << c.what;
        EXPECT_EQ(heard("sound/keydesory.ogg"), c.taken > 0) << c.what;
        EXPECT_FALSE(board->maoDue) << c.what << ": all five already made";
        board->muBiaoVec.clear();
    }
}

TEST_F(CollectiblesTest, FallingCollectibleIsTakenFliesToItsCounterAndTheNextOneIsDue) {
    // Column 0 holds A in row 2, the collectible in row 1 and an empty row 0, so a fall of one
    // cell brings it down.
    layFlow({"AAB", "*AB", "_CC"});
    FruitMuBiao* goal = addGoal(FruitTypeMao, 2);
    board->maoGoal = 2;
    board->maoCreated = 1;
    game.takeSounds();
    board->TianKongHangNew();
    game.stepFrames(6); // the collectible lands in row 0 and is taken
    EXPECT_EQ(goal->count, 1);
    EXPECT_TRUE(heard("sound/keydesory.ogg"));
    std::vector<px::RefPtr<px::Node>> flying;
    // Nodes at z 26 that are no pieces are the icons in flight; the RefPtr keeps one readable
    // after it has left its parent.
    for (const auto& child : board->boardLayer->getChildren())
        if (child->getLocalZOrder() == 26 && !dynamic_cast<FruitMode*>(child.get()))
            flying.emplace_back(child.get());
    ASSERT_EQ(flying.size(), 1u) << "its icon flies to the counter";
    game.advance(0.4f);
    EXPECT_TRUE(flying[0]->getParent()) << "the flight takes half a second";
    game.advance(0.2f);
    EXPECT_FALSE(flying[0]->getParent()) << "gone when it lands";
    EXPECT_EQ(flying[0]->getPosition(), (px::Vec2{goal->getPositionX(), board->topBar->getPositionY() + 25}))
        << "it lands above its counter, 25 above the top bar";
    game.advance(3.0f);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_TRUE(board->maoDue) << "the goal is still open";
    EXPECT_EQ(board->maoCreated, 1) << "the refilled column moved as a whole: nothing held a collectible up";

    // Emptying the top cell of column 2 leaves pieces in rows 1 and 0, the support a new
    // collectible needs.
    board_editing::replacePiece(*board, 2, 2, FruitTypeNone);
    board->TianKongHangNew();
    EXPECT_EQ(board->maoCreated, 2) << "the next new piece above support is a collectible, timer or not";
    EXPECT_FALSE(board->maoDue);
    game.advance(1.0f);
}

} // namespace
