// The HUD: star marks above 30, 60 and 90 percent of the star scale, the bar, and the time-mode icon.
#include "board/board_scene_fixture.h"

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

TEST_F(Hud, BarLayersAndStarMarksSitAtTheThresholds) {
    GameScene* board = startLevel(2);
    ASSERT_TRUE(board);
    const px::ProgressBar* bar = board->progressBar;
    EXPECT_EQ(bar->getLocalZOrder(), 2);
    EXPECT_EQ(bar->getAnchorPoint(), (px::Vec2{0, 0.5f}));
    const float x0 = bar->getPositionX();
    const float width = bar->getContentSize().width;
    EXPECT_FLOAT_EQ(x0, board->topBar->getContentSize().width - width - 17);

    const px::SpriteFrame* grey = px::frames().getSpriteFrameByName("prcessstarhui.png");
    std::vector<float> greyX;
    for (const auto& child : board->topBar->getChildren()) {
        const auto* sprite = dynamic_cast<const px::Sprite*>(child.get());
        if (!sprite || sprite->getSpriteFrame() != grey) continue;
        EXPECT_EQ(sprite->getLocalZOrder(), 6);
        EXPECT_FLOAT_EQ(sprite->getPositionY(), 24);
        greyX.push_back(sprite->getPositionX());
    }
    // The lit star lies 1.5 left of its mark; the second and third grey stars 2.5.
    const std::vector<float> expectedGrey = {x0 + 0.3f * width - 1.5f, x0 + 0.6f * width - 2.5f,
                                             x0 + 0.9f * width - 2.5f};
    ASSERT_EQ(greyX.size(), 3u);
    const px::Sprite* lit[3] = {board->starSprite1, board->starSprite2, board->starSprite3};
    const float fractions[3] = {0.3f, 0.6f, 0.9f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(greyX[i], expectedGrey[i], 1e-3) << "grey " << i + 1;
        EXPECT_NEAR(lit[i]->getPositionX(), x0 + fractions[i] * width - 1.5f, 1e-3) << "lit " << i + 1;
        EXPECT_FLOAT_EQ(lit[i]->getPositionY(), 24);
        EXPECT_EQ(lit[i]->getLocalZOrder(), 6);
    }
}

} // namespace
