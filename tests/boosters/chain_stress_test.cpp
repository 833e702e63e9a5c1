// A board full of boosters linked end to end: the chain reaction clears the whole board, scores what the
// rules say, settles, and its preview stays cheap.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "booster_board.h"

namespace {

constexpr int kSide = 9;

class ChainStressTest : public BoosterBoardTest {
  protected:
    void SetUp() override {
        play();
        // 'A' rows 0, 2, 4, 6, 8, joined at alternate ends through the 'B' rows between them.
        lay({"AAAAAAAAA", "ABBBBBBBB", "AAAAAAAAA", "BBBBBBBBA", "AAAAAAAAA", "ABBBBBBBB", "AAAAAAAAA",
             "BBBBBBBBA", "AAAAAAAAA"});
        constexpr std::array<FruitDaoJu, 4> kinds = {DaoJuHeng, DaoJuShu, DaoJuZhouWei, DaoJuTongSe};
        for (int c = 0; c < kSide; ++c)
            for (int r = 0; r < kSide; ++r)
                arm({c, r}, kinds[static_cast<size_t>(c + r) % kinds.size()]);
        arm({0, 0}, DaoJuHeng); // a same-colour booster cannot start a link
        for (int r = 0; r < kSide; r += 2) {
            for (int i = 0; i < kSide; ++i)
                snake.emplace_back(r % 4 == 0 ? i : kSide - 1 - i, r);
            if (r + 1 < kSide) snake.emplace_back(r % 4 == 0 ? kSide - 1 : 0, r + 1);
        }
        board->targetScore = 1000000; // no win: the board only settles
    }

    static double threadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    std::vector<Cell> snake;
};

TEST_F(ChainStressTest, WholeBoardChainClearsScoresAndSettles) {
    ASSERT_EQ(snake.size(), 49u);
    int areaInLink = 0;
    for (const Cell& cell : snake)
        areaInLink += piece(cell)->daoJu == DaoJuZhouWei;
    game.touchDown(0, at(snake.front()));
    for (size_t i = 1; i + 1 < snake.size(); ++i)
        game.touchMove(0, at(snake[i]));
    const double moveStart = threadSeconds();
    game.touchMove(0, at(snake.back()));
    const double moveSeconds = threadSeconds() - moveStart;
    ASSERT_EQ(linkCells(), snake);

    // The preview of the longest link, rebuilt as every change of the link rebuilds it.
    double best = 1;
    for (int run = 0; run < 20; ++run) {
        const double start = threadSeconds();
        board->DrawSelectDJ();
        best = std::min(best, threadSeconds() - start);
    }
    std::printf(
        "preview of a %zu-piece link: %zu icons, %zu rings, %zu swept; %.0f us CPU (whole touch %.0f us)\n",
        snake.size(), board->djIcons.size(), board->djMarks.size(), board->djSelFruits.size(), best * 1e6,
        moveSeconds * 1e6);
    RecordProperty("preview_cpu_us", static_cast<int>(best * 1e6));
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(best, 0.002);
#endif

    const size_t others = 81 - snake.size();
    EXPECT_EQ(board->djSelFruits.size(), others + static_cast<size_t>(areaInLink))
        << "every other piece is swept, and the link's area boosters again";
    lift(snake.back());
    // 5k + 5 for the link's k-th piece, 10 for every swept one.
    const int linkPoints = 5 * 49 * 50 / 2 + 5 * 49;
    EXPECT_EQ(board->score, linkPoints + 10 * static_cast<int>(others + static_cast<size_t>(areaInLink)));
    for (int c = 0; c < kSide; ++c)
        for (int r = 0; r < kSide; ++r)
            EXPECT_FALSE(piece({c, r})->isVisible()) << c << "," << r;

    game.advance(10.0f);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(board->clearing, 2);
    const auto log = game.takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "award booster dropped: no piece can take it"), 13)
        << "the link's 13 awards find the whole board clearing";
    for (int c = 0; c < kSide; ++c) {
        for (int r = 0; r < kSide; ++r) {
            ASSERT_NE(piece({c, r}), nullptr) << c << "," << r;
            EXPECT_TRUE(piece({c, r})->isVisible());
            EXPECT_EQ(board->cellKinds[c][r], piece({c, r})->getType());
        }
    }
}

} // namespace
