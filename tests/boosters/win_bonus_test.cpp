// The post-win bonus: the boosters left on the board go off, then the moves or seconds left are paid out
// as boosters, at most five per settled board, until the win dialog opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/flow_board.h"
#include "screens/win_layer.h"

namespace {

class WinBonusTest : public FlowBoardTest {
  protected:
    // One payout as it leaves: how many boosters fly and what the moves counter then shows.
    struct Payout {
        int boosters;
        std::string counter;
        bool operator==(const Payout&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Payout& p) {
            return out << p.boosters << " boosters, counter " << p.counter;
        }
    };

    void SetUp() override {
        FlowBoardTest::SetUp();
        // The winning link is the top row's three 'A's, so that the board settles within a second.
        layFlow({"AAABC", "CDBCD", "DBCDB", "BCDBC"});
    }

    std::vector<px::Node*> ringsInFlight() const {
        std::vector<px::Node*> rings;
        for (const auto& child : board->getChildren())
            if (child->getLocalZOrder() == 7) rings.push_back(child.get());
        return rings;
    }

    // Plays the winning link, then records every payout until the win dialog opens.
    std::vector<Payout> winAndCollect() {
        link({{0, 3}, {1, 3}, {2, 3}});
        std::vector<Payout> payouts;
        bool flying = false;
        for (int frame = 0; frame < 60 * 60 && !dialog<WinLayer>(); ++frame) {
            game.stepFrames(1);
            const std::vector<px::Node*> rings = ringsInFlight();
            if (!flying && !rings.empty()) {
                payouts.push_back({static_cast<int>(rings.size()) / 10, board->moveLabel->getString()});
                for (const auto& column : board->pieces)
                    for (const FruitMode* p : column)
                        if (p && p->daoJu != DaoJuNone) handedOut.push_back(p->daoJu);
            }
            flying = !rings.empty();
        }
        return payouts;
    }

    std::vector<int> handedOut;
};

TEST_F(WinBonusTest, MovesAndSecondsLeftArePaidOutFiveBoostersAtATime) {
    struct Case {
        const char* what;
        bool moveMode;
        int leftBeforeTheLink;
        std::vector<Payout> payouts;
    };
    const Case cases[] = {
        {"12 moves", true, 13, {{5, "7"}, {5, "2"}, {2, "0"}}},
        {"3 moves", true, 4, {{3, "0"}}},
        {"47 seconds", false, 47, {{5, "22"}, {5, "0"}}},
        {"3 seconds", false, 3, {{1, "0"}}},
    };
    for (const Case& c : cases) {
        layFlow({"AAABC", "CDBCD", "DBCDB", "BCDBC"});
        board->moveMode = c.moveMode;
        board->movesLeft = c.leftBeforeTheLink;
        handedOut.clear();
        EXPECT_EQ(winAndCollect(), c.payouts) << c.what;
        EXPECT_NE(dialog<WinLayer>(), nullptr) << c.what;
        EXPECT_EQ(board->movesLeft, 0) << c.what;
        EXPECT_EQ(board->busyCount, 0) << c.what;
        EXPECT_GT(board->score, 45) << c.what << ": the boosters scored";
        for (int kind : handedOut)
            EXPECT_TRUE(kind == DaoJuHeng || kind == DaoJuShu || kind == DaoJuZhouWei) << c.what << kind;
        board->removeChild(dialog<WinLayer>());
    }
}

TEST_F(WinBonusTest, RingTrailFliesFromTheMovesCounterAndArmsThePieceOnce) {
    board->movesLeft = 2;
    link({{0, 3}, {1, 3}, {2, 3}});
    std::vector<px::Node*> rings;
    for (int frame = 0; frame < 120 && rings.empty(); ++frame) {
        game.stepFrames(1);
        rings = ringsInFlight();
    }
    ASSERT_EQ(rings.size(), 10u) << "one booster, ten rings";
    EXPECT_EQ(board->busyCount, 10);
    const px::Vec2 counter = board->topBar->convertToWorldSpace(board->moveLabel->getPosition());
    for (size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(rings[i]->getPosition(), counter) << i;
        EXPECT_NEAR(rings[i]->getScale(), 1.0f - 0.1f * static_cast<float>(i), 1e-5) << i;
    }
    FruitMode* target = nullptr;
    for (const auto& column : board->pieces)
        for (FruitMode* p : column)
            if (p && p->daoJu != DaoJuNone) target = p;
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getChildByTag(FruitMode::kDaoJuTag), nullptr);
    const px::RefPtr<FruitMode> keep(target);
    // The leading ring lands after 0.5 s, the last one 0.27 s later; then the new booster goes off.
    game.advance(0.75f);
    size_t overlays = 0;
    for (const auto& child : keep->getChildren())
        overlays += child->getTag() == FruitMode::kDaoJuTag;
    EXPECT_EQ(overlays, 1u) << "one booster picture, not one per ring";
    EXPECT_EQ(ringsInFlight().size(), 1u);
    game.advance(0.05f);
    EXPECT_TRUE(ringsInFlight().empty());
    EXPECT_FALSE(keep->isVisible()) << "the last ring sets the new booster off";
}

TEST_F(WinBonusTest, BoostersOnTheBoardGoOffBeforeAnyPayout) {
    board->movesLeft = 4;
    board_editing::replacePiece(*board, 4, 0, typeOf('C'), DaoJuShu);
    // It fires from its own cell in its own direction: its column goes, the rest of its row stays.
    std::vector<px::RefPtr<FruitMode>> column, row;
    for (int r = 0; r < 3; ++r)
        column.emplace_back(piece({4, r}));
    for (int c = 0; c < 4; ++c)
        row.emplace_back(piece({c, 0}));
    link({{0, 3}, {1, 3}, {2, 3}});
    for (int frame = 0; frame < 600 && ringsInFlight().empty(); ++frame)
        game.stepFrames(1);
    ASSERT_FALSE(ringsInFlight().empty());
    for (const auto& p : column)
        EXPECT_EQ(p->getParent(), nullptr) << "row " << p->row;
    for (const auto& p : row)
        EXPECT_NE(p->getParent(), nullptr) << "column " << p->col;
    EXPECT_EQ(board->moveLabel->getString(), "0");
}

TEST_F(WinBonusTest, NoMovesAndNoBoostersOpenTheWinDialogOnTheSettledBoard) {
    board->movesLeft = 1;
    link({{0, 3}, {1, 3}, {2, 3}});
    for (int frame = 0; frame < 120 && !board->levelOver; ++frame) {
        game.stepFrames(1);
        EXPECT_TRUE(ringsInFlight().empty());
    }
    ASSERT_TRUE(board->levelOver);
    EXPECT_NE(dialog<WinLayer>(), nullptr) << "in the frame the goals were met";
    EXPECT_EQ(board->score, 45);
}

TEST_F(WinBonusTest, BoosterThatOnlyHitsALockStillLetsTheWinCome) {
    // Alone in its row and held by ice: going off starts no clear animation.
    layFlow({"AAABC", "CDBCD", "DBCDB", "....I"});
    board_editing::replacePiece(*board, 4, 0, FruitTypeFirstFruit, DaoJuHeng);
    ASSERT_TRUE(piece({4, 0})->locked);
    board->movesLeft = 1;
    link({{0, 3}, {1, 3}, {2, 3}});
    game.advance(3.0f);
    EXPECT_NE(dialog<WinLayer>(), nullptr);
    EXPECT_EQ(board->blocks[4][0], nullptr) << "the ice took its hit";
}

TEST_F(WinBonusTest, PayoutsWithNowhereToLandAreDroppedAndTheWinStillComes) {
    // Only column 8, which no booster draw reaches.
    layFlow({"........A", "........A", "........A", "........A"});
    board->movesLeft = 13;
    link({{8, 0}, {8, 1}, {8, 2}});
    game.advance(3.0f);
    EXPECT_NE(dialog<WinLayer>(), nullptr);
    EXPECT_EQ(board->moveLabel->getString(), "0");
    EXPECT_EQ(board->busyCount, 0);
    const auto log = game.takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "bonus booster dropped: no piece can take it"), 12);
}

} // namespace
