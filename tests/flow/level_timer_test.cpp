// The countdown of a timed level: it starts at the first touch, warns in the last nine seconds, stops at 0
// with a game over, waits for a link being drawn, and counts nothing more once the level has ended.
#include <gtest/gtest.h>

#include <algorithm>

#include "flow_board.h"
#include "screens/game_over.h"

namespace {

class LevelTimerTest : public FlowBoardTest {
  protected:
    void SetUp() override {
        FlowBoardTest::SetUp();
        layFlow({"BCDB", "CDBC", "AAAB"});
        addGoal(FruitTypeNiKuan, 1); // never met: the level can only run out
        board->moveMode = false;
        board->movesLeft = 12;
        game.takeSounds();
        game.takeLog();
    }
    int count(const std::vector<std::string>& sounds, const char* sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }
};

TEST_F(LevelTimerTest, CountsDownFromTheFirstTouchAndEndsTheLevelAtZero) {
    game.advance(3.0f);
    EXPECT_EQ(board->movesLeft, 12) << "no touch yet";
    game.tap(at({3, 2})); // a single piece: no link, no move
    game.advance(2.0f);
    EXPECT_EQ(board->movesLeft, 10);
    EXPECT_EQ(count(game.takeSounds(), "sound/timejishi.ogg"), 0) << "no warning above 9 seconds";
    game.advance(9.0f);
    EXPECT_EQ(board->movesLeft, 1);
    EXPECT_EQ(count(game.takeSounds(), "sound/timejishi.ogg"), 9) << "at 9, 8, ... 1 seconds left";
    EXPECT_EQ(board->moveLabel->getString(), "1");
    game.advance(1.0f);
    EXPECT_EQ(board->movesLeft, 0);
    const auto sounds = game.takeSounds();
    EXPECT_EQ(count(sounds, "sound/timeover3.mp3"), 1);
    EXPECT_TRUE(logged("game over update!!"));
    EXPECT_NE(dialog<GameOver>(), nullptr);
    EXPECT_EQ(board->maoTimer, 12) << "each second counts on the collectible timer";
    game.takeSounds();
    game.advance(3.0f);
    EXPECT_TRUE(board->isScheduled(GameScene::kTimerKey)) << "the clock is never taken off";
    EXPECT_EQ(board->moveLabel->getString(), "0");
    EXPECT_EQ(board->maoTimer, 12) << "the paused board's ticks count nothing";
    EXPECT_EQ(game.takeSounds(), std::vector<std::string>{});
}

TEST_F(LevelTimerTest, LastSecondDuringALinkWaitsForTheSettledBoard) {
    board->movesLeft = 1;
    drag({{0, 0}, {1, 0}, {2, 0}});
    game.advance(1.1f);
    EXPECT_EQ(board->movesLeft, 0);
    EXPECT_EQ(dialog<GameOver>(), nullptr) << "a link is being drawn";
    lift({2, 0});
    EXPECT_EQ(board->score, 45) << "the released link still clears";
    game.advance(3.0f);
    EXPECT_TRUE(logged("Game Over TestWin!!"));
    EXPECT_NE(dialog<GameOver>(), nullptr);
}

TEST_F(LevelTimerTest, WinStopsTheCountdownButKeepsTheClock) {
    board->muBiaoVec.clear();
    game.tap(at({3, 2}));
    game.advance(1.0f);
    ASSERT_EQ(board->movesLeft, 11);
    board->TestWin();
    EXPECT_TRUE(board->levelOver);
    game.advance(3.0f);
    EXPECT_TRUE(board->isScheduled(GameScene::kTimerKey)) << "the clock is never taken off";
    EXPECT_EQ(board->movesLeft, 11) << "the seconds left stay for the bonus";
    EXPECT_EQ(board->maoTimer, 1);
}

} // namespace
