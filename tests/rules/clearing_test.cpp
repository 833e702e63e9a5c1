// Releasing a link: what a cleared link scores and costs, what a short one leaves alone, the collectible
// request of every tenth move, and the clear's bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>

#include "link_board.h"
#include "platform/widgets/digit_label.h"

namespace {

// Follows a release from its score through the running clears to the refill. Each test links cells
// of row 0, the A row below a row of B. Score, moves and goals are booked at the release itself
// and can be read at once, while busyCount falls only as the clock is advanced. A busy board
// refuses touches, so finishClears() must run before another link can form.
class ClearingTest : public LinkBoardTest {
  protected:
    void SetUp() override {
        play();
        lay({
            "BBBB",
            "AAAA",
        });
    }

    // The texts of the flying score labels now on the board.
    std::vector<std::string> flyingScores() const {
        std::vector<std::string> texts;
        for (const auto& child : board->boardLayer->getChildren())
            if (auto* label = dynamic_cast<px::DigitLabel*>(child.get())) texts.push_back(label->getString());
        // Sorted as text, so the expected list does not depend on the order of the children.
        std::sort(texts.begin(), texts.end());
        return texts;
    }
};

TEST_F(ClearingTest, ThreeLinkScoresTenFifteenTwentyAndUsesOneMove) {
    link({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(board->score, 45);
    EXPECT_EQ(board->scoreLabel->getString(), "45");
    EXPECT_EQ(board->movesLeft, 19);
    EXPECT_EQ(board->moveLabel->getString(), "19");
    EXPECT_EQ(flyingScores(), (std::vector<std::string>{":10", ":15", ":20"}));
    EXPECT_EQ(board->clearing, 1);
    EXPECT_EQ(board->busyCount, 3);
    EXPECT_FALSE(piece({0, 0})->isVisible()) << "link pieces vanish at release";
    EXPECT_EQ(board->clearFruits.size(), 3u);
    EXPECT_TRUE(board->selFruits.empty());
    EXPECT_TRUE(board->lineSprites.empty());
}

TEST_F(ClearingTest, ClearsEndOnePieceAfterAnotherAndHandOverToTheRefill) {
    link({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // Four pieces: the last clear starts at 0.32 s and its ten frames take 0.6 s.
    game.advance(0.88f);
    // Clears start 0.08 s apart. The third ran from 0.24 to 0.84 s and is over at 0.88 s; the
    // fourth runs until 0.92 s, so one is left.
    EXPECT_EQ(board->busyCount, 1);
    EXPECT_EQ(board->clearing, 1);
    game.advance(0.1f);
    EXPECT_EQ(board->clearing, 2);
    EXPECT_TRUE(board->yuanSuPoints.empty());
    finishClears();
    EXPECT_EQ(board->busyCount, 0);
    const auto sounds = game.takeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound/fruitclear.ogg"), 4);
}

TEST_F(ClearingTest, ShortLinkIsDroppedWithoutAMove) {
    link({{0, 0}, {1, 0}});
    EXPECT_EQ(board->score, 0);
    EXPECT_EQ(board->movesLeft, 20);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_TRUE(board->selFruits.empty());
    EXPECT_TRUE(board->lineSprites.empty());
    EXPECT_TRUE(piece({0, 0})->isVisible());
    EXPECT_FALSE(piece({1, 0})->selected);
    EXPECT_TRUE(flyingScores().empty());
}

TEST_F(ClearingTest, ShortLinkWithNoMovesLeftEndsTheLevel) {
    // A dropped link costs no move, so zero is set by hand to reach the end-of-level check that a
    // short release makes too.
    board->movesLeft = 0;
    link({{0, 0}, {1, 0}});
    const auto log = game.takeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "game over removeselfruit!!"), log.end());
}

TEST_F(ClearingTest, LinkPiecesCountTheirGoal) {
    FruitMuBiao* goal = addGoal(typeOf('A'), 5);
    FruitMuBiao* other = addGoal(typeOf('B'), 5);
    link({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(goal->count, 2);
    EXPECT_EQ(other->count, 5);
}

TEST_F(ClearingTest, EveryTenthMoveAsksForACollectible) {
    for (int move = 1; move <= 10; ++move) {
        // The previous round cleared three of the A pieces; a fresh layout gives every round the
        // same valid link.
        lay({"BBBB", "AAAA"});
        link({{0, 0}, {1, 0}, {2, 0}});
        finishClears();
        EXPECT_EQ(board->maoDue, move == 10) << "move " << move;
    }
    EXPECT_EQ(board->maoTimer, 0);
    EXPECT_EQ(board->movesLeft, 10);
}

TEST_F(ClearingTest, SweptPiecesScoreTenAtOnceAfterTheLink) {
    FruitMuBiao* goal = addGoal(typeOf('B'), 5);
    // Drag and lift are split because the swept pieces must be in djSelFruits before the release
    // reads it.
    drag({{0, 0}, {1, 0}, {2, 0}});
    // What the booster preview would have swept: the row above.
    for (int c = 0; c < 4; ++c)
        board->djSelFruits.emplace_back(piece({c, 1}));
    lift({2, 0});
    // The link gives 45 and each swept piece a flat 10, so 85. Only the swept pieces are B, which
    // takes that goal from 5 to 1, and 3 + 4 clears run.
    EXPECT_EQ(board->score, 45 + 4 * 10);
    EXPECT_EQ(goal->count, 1);
    EXPECT_EQ(board->busyCount, 7);
    EXPECT_FALSE(piece({3, 1})->isVisible());
    EXPECT_EQ(board->clearDJFruits.size(), 4u);
    EXPECT_TRUE(board->djSelFruits.empty());
    // The link's pieces clear at 0.08, 0.16 and 0.24 s; the swept ones together, one step later.
    finishClears();
    EXPECT_EQ(board->busyCount, 0);
}

TEST_F(ClearingTest, TouchesAfterTheGoalsAreMetLeaveTheRunningClearAlone) {
    link({{0, 0}, {1, 0}, {2, 0}});
    board->levelOver = true;
    // No time has passed, so the first link's three clears are still running when this link over
    // the B row is released.
    link({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_EQ(board->clearFruits.size(), 3u);
    EXPECT_EQ(board->score, 45);
    EXPECT_EQ(board->movesLeft, 19);
}

} // namespace
