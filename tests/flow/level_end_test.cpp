// The end of a level: the goal test, the win and the game over decided on the last move with what they
// save and ask of the host, and the continue-by-video offer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "flow_board.h"
#include "host/tarn_ad_sdk.h"
#include "screens/game_over.h"
#include "screens/play_video_layer.h"
#include "screens/win_layer.h"

namespace {

// Lays a small board whose bottom row holds a link of three 'A's worth 45 points, brings the level
// to its end and checks the dialog, sounds, host calls and saved values that follow. Some tests
// play the last move through playLastMove, so the clear and the refill run before the outcome is
// decided; others call TestWin, IsShowVideo, DoGameOver or onShowGameOver directly. Goals have to
// be added after layFlow, which drops them. The log, the sounds and the host calls are emptied by
// reading them, so a test reads each once for the step it checks.
class LevelEndTest : public FlowBoardTest {
  protected:
    void SetUp() override {
        FlowBoardTest::SetUp();
        layFlow({"BCDB", "CDBC", "AAAB"});
        // Far above what one link earns: 45 of 1000 is 4.5 %, which gives one star. A test that
        // needs more stars lowers this value.
        board->starScore = 1000;
        // Starting the level may already have recorded calls, sounds and log lines; they are
        // dropped here so that a test sees only its own.
        host->takeCalls();
        game.takeSounds();
        game.takeLog();
    }

    // The default of -99 tells a key that was never written from one that holds 0, which matters
    // for the next level's stars: 0 means opened, -99 means untouched.
    int stored(const std::string& key, int absent = -99) const {
        return px::settings().getInteger(key, absent);
    }

    // The last move of the level links the bottom row's three 'A's and the board settles.
    void playLastMove() {
        // The link uses up this single move, so the settled board has to decide between win and
        // game over. Three seconds leave time for the clear and the refill.
        board->movesLeft = 1;
        link({{0, 0}, {1, 0}, {2, 0}});
        game.advance(3.0f);
    }
};

TEST_F(LevelEndTest, GoalsAndScoreDecideTheWin) {
    struct Case {
        const char* what;
        int counterLeft; // -1: no counter
        int targetScore;
        int score;
        bool won;
    };
    const Case cases[] = {
        {"no goals at all", -1, 0, 0, true},
        {"counter done, no score goal", 0, 0, 0, true},
        {"counter open", 2, 0, 500, false},
        {"counter done, score below its goal", 0, 300, 299, false},
        {"counter done, score reached", 0, 300, 300, true},
    };
    // Laying the board again clears levelOver, the goals and the pause left by the case before, so
    // a won case cannot leak into the next. The target score is set after it because layFlow
    // resets that to 0.
    for (const Case& c : cases) {
        layFlow({"BCDB", "CDBC", "AAAB"});
        // A counter of 0 is still added as a goal, so a goal with nothing left to collect is told
        // apart from having no goal.
        if (c.counterLeft >= 0) addGoal(FruitTypeNiKuan, c.counterLeft);
        board->targetScore = c.targetScore;
        board->score = c.score;
        board->TestWin();
        EXPECT_EQ(board->levelOver, c.won) << c.what;
    }
}

TEST_F(LevelEndTest, GoalsCompletedOnTheLastMoveWinAndSaveTheResult) {
    const int level = board->level;
    // The link removes exactly three 'A's, so the goal is completed by the last move itself and
    // the win must take precedence over running out of moves.
    addGoal(FruitTypeFirstFruit, 3);
    playLastMove();
    EXPECT_TRUE(board->levelOver);
    EXPECT_EQ(board->movesLeft, 0);
    ASSERT_NE(dialog<WinLayer>(), nullptr);
    EXPECT_EQ(dialog<GameOver>(), nullptr);
    EXPECT_TRUE(GameScene::blPause);
    EXPECT_TRUE(GameScene::spdlgbk->isVisible());
    EXPECT_TRUE(heard("sound/win.mp3"));
    // Contains is used because the win may ask the host for other things too; only this call is
    // required.
    EXPECT_THAT(host->takeCalls(), ::testing::Contains("on_ShowWinDlgAd0()"));
    EXPECT_EQ(stored(saved::lastScoreKey(level)), 45);
    EXPECT_EQ(stored(saved::lastStarsKey(level)), 1);
    EXPECT_EQ(stored(saved::bestStarsKey(level)), 1);
    EXPECT_EQ(stored(saved::bestStarsKey(level + 1)), 0) << "the next level opens";
    EXPECT_FLOAT_EQ(board->progressBar->getPercentage(), 52) << "4.5 % shows as 52 % on a won level";
    EXPECT_EQ(board->busyCount, 0);
}

TEST_F(LevelEndTest, WinKeepsBetterStarsAndAnOpenNextLevel) {
    const int level = board->level;
    px::settings().setInteger(saved::bestStarsKey(level), 3);
    // Both values are better than what the win would write: this attempt earns two stars against a
    // stored three, and opening the next level would write 0 over its two.
    px::settings().setInteger(saved::bestStarsKey(level + 1), 2);
    board->starScore = 50; // 45 points: 90 %, two stars
    playLastMove();
    ASSERT_NE(dialog<WinLayer>(), nullptr);
    EXPECT_EQ(stored(saved::lastStarsKey(level)), 2);
    EXPECT_EQ(stored(saved::bestStarsKey(level)), 3);
    EXPECT_EQ(stored(saved::bestStarsKey(level + 1)), 2);
    EXPECT_FLOAT_EQ(board->progressBar->getPercentage(), 90);
}

TEST_F(LevelEndTest, OpenGoalsOnTheLastMoveLoseAndShowTheGameOverDialog) {
    const int level = board->level;
    // Three of the ten are collected, so seven stay open when the moves run out.
    addGoal(FruitTypeFirstFruit, 10);
    playLastMove();
    EXPECT_FALSE(board->levelOver);
    EXPECT_TRUE(logged("Game Over TestWin!!"));
    ASSERT_NE(dialog<GameOver>(), nullptr);
    EXPECT_EQ(dialog<WinLayer>(), nullptr);
    EXPECT_TRUE(GameScene::blPause);
    EXPECT_TRUE(GameScene::spdlgbk->isVisible());
    EXPECT_TRUE(heard("sound/gameover.mp3"));
    // Reading empties the record, so the calls are kept in a variable for both the size check and
    // the order check.
    const std::vector<std::string> calls = host->takeCalls();
    // Has to be an assertion that stops the test, since the next check takes the first two
    // elements and would run past the end of a shorter list.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 2),
              (std::vector<std::string>{"hasVideo()", "on_ShowFailDlgAd0()"}))
        << "then the dialog's own calls";
    EXPECT_EQ(stored(saved::lastScoreKey(level)), 45);
    EXPECT_EQ(stored(saved::lastStarsKey(level)), 1);
    EXPECT_EQ(stored(saved::kOverCountVideo), 1);
    EXPECT_EQ(stored(saved::bestStarsKey(level + 1)), -99) << "a lost level opens nothing";
}

TEST_F(LevelEndTest, NoLinkIsTakenAtZeroMovesAndTheReleaseEndsTheLevel) {
    // A board resting at 0 moves with no dialog, as a reshuffle after the last move used to leave it.
    addGoal(FruitTypeFirstFruit, 10);
    board->movesLeft = 0;
    // The link has to be refused, not just scored as nothing: the moves stay at 0 instead of
    // dropping to -1, and the score stays 0.
    link({{0, 0}, {1, 0}, {2, 0}});
    game.advance(3.0f);
    EXPECT_EQ(board->movesLeft, 0);
    EXPECT_EQ(board->score, 0);
    EXPECT_TRUE(logged("game over removeselfruit!!"));
    EXPECT_NE(dialog<GameOver>(), nullptr);
}

TEST_F(LevelEndTest, VideoIsOfferedEveryThirdFailureOncePerLevel) {
    struct Case {
        const char* what;
        int storedFailures; // -1: absent
        int hasVideo;
        bool usedInLevel;
        bool offered;
    };
    // The stored number counts earlier failures, and the current one is added to it: 2 makes this
    // the third and 5 the sixth, while 3 makes it the fourth. The row without a stored value has
    // to come first, because later rows write the key and nothing removes it.
    const Case cases[] = {
        {"fresh install: the counter reads 1", -1, 1, false, false},
        {"third failure", 2, 1, false, true},
        {"sixth failure", 5, 1, false, true},
        {"fourth failure", 3, 1, false, false},
        {"no video available", 2, 0, false, false},
        {"already used in this level", 2, 1, true, false},
    };
    for (const Case& c : cases) {
        if (c.storedFailures >= 0) px::settings().setInteger(saved::kOverCountVideo, c.storedFailures);
        host->setAnswer("hasVideo", c.hasVideo);
        // An offer sets this static flag, so it is set again for each row; otherwise the third
        // failure's offer would block the sixth's.
        GameScene::blVideo = c.usedInLevel;
        host->takeCalls();
        EXPECT_EQ(board->IsShowVideo(), c.offered) << c.what;
        EXPECT_EQ(host->takeCalls(), std::vector<std::string>{"hasVideo()"}) << c.what << ": always asked";
        EXPECT_EQ(GameScene::blVideo, c.usedInLevel || c.offered) << c.what;
    }
}

TEST_F(LevelEndTest, WatchedVideoContinuesOnceAndTheNextFailureEndsTheLevel) {
    // With two failures stored, the coming one is the third and qualifies for the offer.
    px::settings().setInteger(saved::kOverCountVideo, 2);
    host->setAnswer("hasVideo", 1);
    board->movesLeft = 0;
    board->DoGameOver();
    ASSERT_NE(dialog<PlayVideoLayer>(), nullptr);
    EXPECT_EQ(PlayVideoLayer::instance, dialog<PlayVideoLayer>());
    EXPECT_EQ(dialog<GameOver>(), nullptr);
    EXPECT_TRUE(GameScene::blPause);

    Java_com_quillnest_pomelix_TarnAdSDK_videoOK(nullptr, nullptr); // the host: the video was watched
    game.stepFrames(2);
    EXPECT_EQ(board->movesLeft, 5);
    EXPECT_EQ(board->moveLabel->getString(), "5");
    EXPECT_FALSE(GameScene::blPause);
    EXPECT_FALSE(GameScene::spdlgbk->isVisible());
    EXPECT_EQ(stored(saved::kOverCountVideo), 2) << "a watched video counts no failure";

    // The count is still 2, so this failure would qualify as the third again, and the host still
    // has a video. Only the flag left by the first offer turns it down, and the failure is then
    // counted, giving 3.
    board->movesLeft = 0;
    board->DoGameOver();
    EXPECT_EQ(dialog<PlayVideoLayer>(), nullptr) << "one offer per level";
    EXPECT_NE(dialog<GameOver>(), nullptr);
    EXPECT_EQ(stored(saved::kOverCountVideo), 3);
}

TEST_F(LevelEndTest, WatchedVideoGivesTenSecondsInATimedLevel) {
    // In a timed level movesLeft holds seconds, so the same reward adds ten here where a level
    // with moves gets five.
    board->moveMode = false;
    board->movesLeft = 0;
    board->onShowGameOver(1);
    EXPECT_EQ(board->movesLeft, 10);
}

} // namespace
