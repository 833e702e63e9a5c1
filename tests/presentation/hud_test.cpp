// The HUD: star marks above 30, 60 and 90 percent of the star scale, the bar, the time-mode icon, and the
// top bar against its reference picture.
#include "board/board_scene_fixture.h"
#include "support/golden_image.h"
#include "support/screenshot_file.h"

namespace {

struct StarCase {
    int score;
    int starScore;
    int stars;
    int marksLit;
    float barPercent;
};

class HudStars : public BoardSceneTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(HudStars, MarksLightAboveEachThreshold) {
    const StarCase& c = GetParam();
    GameScene* board = startLevel(2);
    ASSERT_TRUE(board);
    board->starScore = c.starScore;
    board->score = c.score;
    board->ShowScoreProgress();
    EXPECT_EQ(board->stars, c.stars);
    const px::Sprite* marks[3] = {board->starSprite1, board->starSprite2, board->starSprite3};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(marks[i]->isVisible(), i < c.marksLit) << "mark " << i + 1;
    EXPECT_FLOAT_EQ(board->progressBar->getPercentage(), c.barPercent);
}

INSTANTIATE_TEST_SUITE_P(Scores, HudStars,
                         ::testing::Values(StarCase{300, 1000, 1, 0, 30}, StarCase{301, 1000, 1, 1, 30.1f},
                                           StarCase{600, 1000, 1, 1, 60}, StarCase{601, 1000, 2, 2, 60.1f},
                                           StarCase{1000, 1000, 3, 3, 100},
                                           StarCase{2500, 1000, 3, 3, 100}, // the bar stops at full
                                           StarCase{3, 10, 1, 0, 30},       // 30 % exactly, small numbers
                                           StarCase{500, 0, 1, 0, 0}));     // no star scale: nothing to fill

using Hud = BoardSceneTest;

TEST_F(Hud, TimedLevelShowsTheClockAndCountsSeconds) {
    GameScene* board = startLevel(8);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->moveIcon->getSpriteFrame(), px::frames().getSpriteFrameByName("sptime.png"));
    EXPECT_EQ(board->moveLabel->getString(), "60");
    GameScene* moves = startLevel(9);
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->moveIcon->getSpriteFrame(), px::frames().getSpriteFrameByName("spmove.png"));
}

TEST_F(Hud, ScoreGoalLevelShowsItsTarget) {
    GameScene* board = startLevel(1);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->targetLabel->isVisible());
    EXPECT_EQ(board->targetLabel->getString(), "800");
    board->score = 125;
    board->ShowScore();
    EXPECT_EQ(board->scoreLabel->getString(), "125");
}

// The bar's fill, the lit and grey star marks, the score and the moves as a player sees them.
TEST_F(Hud, TopBarAtTwoStarsMatchesItsReference) {
    GameScene* board = startLevel(2);
    ASSERT_TRUE(board);
    game.advance(kIntroSeconds);
    board->starScore = 1000;
    board->score = 650;
    board->movesLeft = 7;
    board->ShowScore();
    board->ShowMovesLeft();
    board->ShowScoreProgress();
    game.advance(0.5f);
    px::testing::shootScreen("hud_two_stars.png");
    const std::string fault = golden::compareScreen("hud_two_stars");
    EXPECT_TRUE(fault.empty()) << fault;
}

} // namespace
