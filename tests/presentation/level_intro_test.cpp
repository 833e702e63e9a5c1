// The level intro releases the board after the goals panel has left; level 1 then shows its first hint.
#include <algorithm>

#include "board/board_scene_fixture.h"

namespace {

using LevelIntro = BoardSceneTest;

TEST_F(LevelIntro, BoardTakesTouchesOnlyOnceThePanelHasLeft) {
    GameScene* board = startLevel(2);
    ASSERT_TRUE(board);
    EXPECT_EQ(game.takeSounds(), std::vector<std::string>{"sound/dialogin.ogg"});
    game.advance(kIntroSeconds - 0.1f);
    EXPECT_TRUE(GameScene::blPause);
    ASSERT_TRUE(board->targetPanel);
    EXPECT_TRUE(GameScene::spdlgbk->isVisible());
    EXPECT_EQ(game.takeSounds(), std::vector<std::string>{"sound/dialogout.ogg"});

    game.advance(0.1f);
    EXPECT_FALSE(GameScene::blPause);
    EXPECT_EQ(board->targetPanel, nullptr);
    EXPECT_FALSE(GameScene::spdlgbk->isVisible());
    EXPECT_EQ(board->helpSprite1, nullptr); // no tutorial after level 1
    EXPECT_EQ(board->helpSprite2, nullptr);
}

TEST_F(LevelIntro, TouchesDuringTheIntroStartNoLink) {
    GameScene* board = startLevel(2);
    ASSERT_TRUE(board);
    game.advance(0.5f); // the board has slid in; the panel is still up
    const FruitMode* piece = board->pieces[3][3];
    ASSERT_TRUE(piece);
    const px::Vec2 at = onScreen(*board, piece->getPosition());
    game.touchDown(0, at);
    EXPECT_TRUE(board->selFruits.empty());
    game.touchUp(0, at);

    game.advance(kIntroSeconds);
    game.touchDown(0, at);
    ASSERT_EQ(board->selFruits.size(), 1u);
    EXPECT_EQ(board->selFruits.front().get(), piece);
    game.touchUp(0, at);
}

TEST_F(LevelIntro, TutorialLevelPointsAtItsFirstThreeCells) {
    GameScene* board = startLevel(1);
    ASSERT_TRUE(board);
    game.advance(kIntroSeconds);
    ASSERT_TRUE(board->helpSprite1);
    ASSERT_TRUE(board->helpSprite2);
    EXPECT_EQ(board->helpSprite1->getParent(), board->boardLayer);
    EXPECT_EQ(board->helpSprite2->getSpriteFrame(), px::frames().getSpriteFrameByName("sphelpinfo1.png"));

    // Cells (3,3), (4,3), (5,3) counted from the top are row 5, columns 3 to 5.
    int lit = 0;
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            const FruitMode* piece = board->pieces[c][r];
            if (!piece) continue;
            const bool onHint = r == 5 && c >= 3 && c <= 5;
            EXPECT_EQ(piece->getOpacity(), onHint ? 255 : 130) << c << "," << r;
            EXPECT_EQ(piece->getLocalZOrder(), onHint ? 20 : 15);
            lit += onHint;
        }
    }
    EXPECT_EQ(lit, 3);

    // The hand rests 0.6 s on the first cell, then glides to the second in 0.6 s (within a frame).
    const px::Vec2 firstPoint{board->boardOriginX + 3 * 60.0f - 16,
                              board->boardOriginY + 5 * 60.0f + 30 - 20};
    EXPECT_EQ(board->helpSprite1->getPosition(), firstPoint);
    game.advance(0.9f);
    EXPECT_NEAR(board->helpSprite1->getPositionX(), firstPoint.x + 30, 2);
}

} // namespace
