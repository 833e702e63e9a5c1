// Booster awards of lengthy links: the markers on their 7th and 10th pieces, the flight that arms a
// random piece when a marked piece clears, and the pieces such a flight may pick.
#include <gtest/gtest.h>

#include <algorithm>

#include "booster_board.h"
#include "platform/particles/particle_system.h"
#include "platform/resources/sprite_frame_cache.h"

namespace {

// Drags links over a laid-out board and follows the booster they earn from marker to flight to
// armed piece. The snake runs through the two rows of A, and the row of B above stays out of the
// link as a place for the flight to land. Markers live in yuanSuFruits, are rebuilt as the link
// changes and are used up when their piece clears. The target's daoJu is set as the flight starts,
// its overlay only on landing. The last test asks GetDaoJuVec directly, without a link.
class AwardTest : public BoosterBoardTest {
  protected:
    void SetUp() override {
        play();
        lay({
            "BBBBB",
            "AAAAA",
            "AAAAA",
        });
    }

    // Along row 0, back along row 1: ten pieces.
    const std::vector<Cell> snake = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                     {4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};

    std::vector<Cell> firstOfSnake(size_t n) const { return {snake.begin(), snake.begin() + n}; }

    // The markers as (tag, cell).
    std::vector<std::pair<int, Cell>> markers() const {
        // Markers are matched to cells by exact position, so one that sits off the snake's cell
        // centres is missing from the result and fails the comparison.
        std::vector<std::pair<int, Cell>> out;
        for (const auto& m : board->yuanSuFruits)
            for (const Cell& cell : snake)
                if (m->getPosition() == board->cellCentre(cell.first, cell.second))
                    out.push_back({m->getTag(), cell});
        return out;
    }

    // Goes by daoJu, not by the overlay, so it finds a target while its booster is still in
    // flight.
    std::vector<FruitMode*> armedPieces() const {
        std::vector<FruitMode*> armed;
        for (const auto& column : board->pieces)
            for (FruitMode* p : column)
                if (p && p->daoJu != DaoJuNone) armed.push_back(p);
        return armed;
    }

    // Returns the first particle system directly on the board layer, or null; the tests take it
    // for the flight.
    const px::ParticleSystem* particle() const {
        for (const auto& child : board->boardLayer->getChildren())
            if (auto* p = dynamic_cast<const px::ParticleSystem*>(child.get())) return p;
        return nullptr;
    }
};

TEST_F(AwardTest, MarkersSitOnTheSeventhAndTenthPiecesAndFollowTheLink) {
    drag(firstOfSnake(6));
    EXPECT_TRUE(board->yuanSuFruits.empty()) << "a link of 6 earns nothing";

    game.touchMove(0, at(snake[6]));
    ASSERT_EQ(markers(), (std::vector<std::pair<int, Cell>>{{1, snake[6]}}));
    const px::Sprite* line = board->yuanSuFruits.front().get();
    EXPECT_EQ(line->getSpriteFrame(), px::frames().getSpriteFrameByName("fruit1_san1.png"));
    EXPECT_EQ(line->getLocalZOrder(), 20);
    EXPECT_FALSE(piece(snake[6])->selected) << "the marked piece stops pulsing";
    EXPECT_EQ(piece(snake[6])->getNumberOfRunningActions(), 0u);

    for (size_t i = 7; i < snake.size(); ++i)
        game.touchMove(0, at(snake[i]));
    ASSERT_EQ(markers(), (std::vector<std::pair<int, Cell>>{{1, snake[6]}, {2, snake[9]}}));
    const px::Sprite* area = board->yuanSuFruits.back().get();
    EXPECT_EQ(area->getSpriteFrame(), px::frames().getSpriteFrameByName("jiatongse.png"));
    EXPECT_EQ(area->getLocalZOrder(), 17);
    EXPECT_EQ(area->getNumberOfRunningActions(), 1u) << "the area-or-colour marker pulses";

    // Stepping back rebuilds them from the shorter link.
    game.touchMove(0, at(snake[8]));
    // Nine pieces are left, fewer than the second marker's ten but still enough for the first
    // one's seven.
    EXPECT_EQ(markers(), (std::vector<std::pair<int, Cell>>{{1, snake[6]}}));
    // Moves back over the eighth, seventh and sixth pieces (indices 7, 6, 5). Six remain, one
    // short of a marker.
    for (int i = 7; i >= 5; --i)
        game.touchMove(0, at(snake[static_cast<size_t>(i)]));
    EXPECT_EQ(linkCells(), firstOfSnake(6));
    EXPECT_TRUE(board->yuanSuFruits.empty());
    EXPECT_EQ(board->boardLayer->getChildByTag(1), nullptr) << "the old marker left the board";
}

TEST_F(AwardTest, MarkedPieceSendsABoosterToAnUntouchedPieceWhenItClears) {
    link(firstOfSnake(7));
    ASSERT_EQ(board->yuanSuFruits.size(), 1u) << "markers outlive the release";
    game.takeSounds();
    // The seventh piece's clear starts at 0.56 s.
    game.advance(0.55f);
    EXPECT_EQ(particle(), nullptr);
    // One more frame brings the time to about 0.567 s, just past the start of that clear, so the
    // flight is caught in its first frame.
    game.advance(1.0f / 60);
    const px::ParticleSystem* flight = particle();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->getLocalZOrder(), 59);
    EXPECT_TRUE(board->yuanSuFruits.empty());
    EXPECT_EQ(board->boardLayer->getChildByTag(1), nullptr);
    const std::vector<FruitMode*> armed = armedPieces();
    ASSERT_EQ(armed.size(), 1u);
    FruitMode* target = armed.front();
    // Either line kind is accepted, as the test does not fix which one a link of seven gives.
    EXPECT_TRUE(target->daoJu == DaoJuHeng || target->daoJu == DaoJuShu);
    EXPECT_EQ(target->getChildByTag(FruitMode::kDaoJuTag), nullptr) << "nothing shows until it lands";
    EXPECT_TRUE(target->isVisible());
    // A target that is itself about to clear would take the booster away with it.
    EXPECT_EQ(std::count(board->clearFruits.begin(), board->clearFruits.end(), target), 0);
    auto sounds = game.takeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound/flylizi.ogg"), sounds.end());

    // By now the flight has ended: the particles are gone and the overlay is on the piece.
    game.advance(0.36f);
    EXPECT_EQ(particle(), nullptr);
    EXPECT_NE(target->getChildByTag(FruitMode::kDaoJuTag), nullptr);
    sounds = game.takeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound/createdj.mp3"), sounds.end());
    finishClears();
    EXPECT_EQ(board->busyCount, 0);
    // Comparing the pointers shows that the same piece kept its booster while the board fell and
    // refilled around it.
    EXPECT_EQ(armedPieces(), armed) << "the new booster stays on the settled board";
}

TEST_F(AwardTest, AwardWithNowhereToGoIsDroppedAndTheClearGoesOn) {
    // The dot leaves column 3 of row 0 empty, so the link steps diagonally from {2, 0} to {3, 1}.
    // With no piece outside the link, nothing can take the award.
    lay({"AAAA", "AAA."}); // seven pieces, all in the link
    link({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}});
    game.advance(0.57f);
    EXPECT_TRUE(board->yuanSuFruits.empty()) << "the marker is consumed";
    EXPECT_EQ(particle(), nullptr);
    // A dropped award must not be counted as busy, since no landing would ever take that count off
    // again.
    EXPECT_EQ(board->busyCount, 7) << "the seven clears, and no flight";
    const auto log = game.takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "award booster dropped: no piece can take it"), 1);
    finishClears();
    EXPECT_EQ(board->clearing, 2);
    EXPECT_EQ(board->busyCount, 0);
}

TEST_F(AwardTest, OnlyFreeVisiblePiecesOfTheFirstEightColumnsAndRowsCanTakeABooster) {
    lay({"ABCABCABC", "BCABCABCA", "CABCABCAB", "ABCABCABC", "BCABCABCA", "CABCABCAB", "ABCABCABC",
         "BCABCABCA", "CABCABCAB"});
    // Every cell of columns and rows 0 to 7 refused for one reason or another; column 8 and row 8 plain.
    int reason = 0;
    // The six reasons take turns over the 64 cells, so each is met at least ten times and no cell
    // in this range stays free.
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r, ++reason) {
            switch (reason % 6) {
            case 0:
                board_editing::replacePiece(*board, c, r, FruitTypeNiKuan);
                break;
            case 1:
                board_editing::replaceBlocks(*board, c, r, 0, 1); // locked under ice
                break;
            case 2:
                piece({c, r})->setVisible(false);
                break;
            case 3:
                arm({c, r}, DaoJuZhouWei);
                break;
            case 4:
                board->clearFruits.emplace_back(piece({c, r}));
                break;
            default:
                board->clearDJFruits.emplace_back(piece({c, r}));
            }
        }
    }
    // The pick is random, so one null would prove little. The 17 plain pieces in column 8 and row
    // 8 are free in every other respect, which shows that they lie outside the range searched.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(board->GetDaoJuVec(), nullptr);

    // A fresh piece in a cell that the last clear named (as after its refill) is free.
    const Cell named{board->clearFruits.back()->col, board->clearFruits.back()->row};
    // The last piece put into clearFruits was that of reason 58, at column 7, row 2. The list
    // still holds that old piece, but refusal goes by piece and not by cell, so its replacement is
    // the one candidate on the board and each pick must return it.
    board_editing::replacePiece(*board, named.first, named.second, FruitTypeFirstFruit);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(board->GetDaoJuVec(), piece(named));
}

} // namespace
