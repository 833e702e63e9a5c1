// Obstacle hits from clears: mud and ice next to a cleared piece, the land tile under it, one hit per
// locked piece per release, and the sound each cell plays.
#include <gtest/gtest.h>

#include <algorithm>

#include "link_board.h"

namespace {

class ObstaclesTest : public LinkBoardTest {
  protected:
    void SetUp() override { play(); }

    bool played(const std::vector<std::string>& sounds, const std::string& name) const {
        return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
    }
};

TEST_F(ObstaclesTest, MudBreaksOnceHoweverManyNeighboursClear) {
    lay({
        "AMA",
        "AAA",
    });
    FruitMuBiao* goal = addGoal(FruitTypeNiKuan, 3);
    const px::RefPtr<FruitMode> mud(piece({1, 1}));
    ASSERT_TRUE(mud->locked);
    // Three of the link's pieces stand beside the mud.
    link({{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}});
    game.advance(0.5f); // every clear of the link has started
    EXPECT_FALSE(mud->locked);
    EXPECT_FALSE(mud->isVisible());
    EXPECT_EQ(goal->count, 2);
    EXPECT_EQ(board->yuanSuPoints.size(), 1u);
    EXPECT_TRUE(played(game.takeSounds(), "sound/mutongclear.ogg"));
    finishClears();
    EXPECT_TRUE(board->yuanSuPoints.empty());
}

TEST_F(ObstaclesTest, IceLosesOneLayerPerReleaseThenFreesItsPrisoner) {
    lay({
        "BBB",
        "ACA",
        "AA.",
    });
    board_editing::replaceBlocks(*board, 1, 1, 1, 2); // land of 1 hit under ice of 2
    FruitMuBiao* iceGoal = addGoal(FruitTypeIce, 2);
    const px::RefPtr<FruitMode> prisoner(piece({1, 1}));
    ASSERT_TRUE(prisoner->locked);
    ASSERT_EQ(board->cellKinds[1][1], kCellFixed);

    // Two neighbours of the ice clear in this link: still one layer.
    link({{0, 1}, {0, 0}, {1, 0}});
    game.advance(0.5f);
    FruitBlock* ice = board->blocks[1][1];
    ASSERT_NE(ice, nullptr);
    EXPECT_EQ(ice->count, 1);
    EXPECT_TRUE(prisoner->locked);
    EXPECT_TRUE(prisoner->isVisible());
    EXPECT_TRUE(played(game.takeSounds(), "sound/bingclear.ogg"));
    finishClears();

    lay({"BBB", "ACA", "AA."});
    // Laying the row again keeps the blocks: put the ice back as it is now.
    board_editing::replaceBlocks(*board, 1, 1, 1, 1);
    const px::RefPtr<FruitMode> freed(piece({1, 1}));
    FruitBlock* land = board->floorBlocks[1][1];
    link({{0, 2}, {1, 2}, {2, 2}});
    game.advance(0.5f);
    EXPECT_FALSE(freed->locked);
    EXPECT_EQ(board->cellKinds[1][1], freed->getType());
    EXPECT_EQ(board->blocks[1][1], land) << "the land tile takes the ice's place";
    EXPECT_EQ(board->floorBlocks[1][1], nullptr);
    EXPECT_EQ(iceGoal->count, 1);
}

TEST_F(ObstaclesTest, LandTileUnderALinkedPieceNeedsAClearForEachHit) {
    lay({"AAA"});
    board_editing::replaceBlocks(*board, 1, 0, 2, 0);
    FruitMuBiao* goal = addGoal(FruitTypeLand, 1);
    FruitBlock* land = board->blocks[1][0];
    link({{0, 0}, {1, 0}, {2, 0}});
    game.advance(0.3f);
    ASSERT_EQ(board->blocks[1][0], land);
    EXPECT_EQ(land->count, 1);
    EXPECT_EQ(goal->count, 1);
    EXPECT_TRUE(played(game.takeSounds(), "sound/mubanclear.ogg"));
    finishClears();

    lay({"AAA"}); // keeps no blocks: lay the worn tile again
    board_editing::replaceBlocks(*board, 1, 0, 1, 0);
    link({{0, 0}, {1, 0}, {2, 0}});
    game.advance(0.3f);
    EXPECT_EQ(board->blocks[1][0], nullptr);
    EXPECT_EQ(goal->count, 0);
}

TEST_F(ObstaclesTest, EachCellPlaysOneSoundAndTheLandTileWins) {
    lay({
        ".M.",
        "AAA",
    });
    board_editing::replaceBlocks(*board, 1, 0, 1, 0);
    drag({{0, 0}, {1, 0}, {2, 0}});
    game.takeSounds();
    lift({2, 0});
    game.advance(0.3f);
    // The middle cell breaks the mud above it and hits its own land tile: only the tile is heard. The
    // mud has had its hit when the third cell clears beside it.
    EXPECT_FALSE(board->pieces[1][1]->locked);
    EXPECT_EQ(game.takeSounds(), (std::vector<std::string>{"sound/fruitclear.ogg", "sound/mubanclear.ogg",
                                                           "sound/fruitclear.ogg"}));
}

TEST_F(ObstaclesTest, SweptIcePrisonerLosesALayerOfIceNotItself) {
    lay({
        "C..",
        "...",
        "AAA",
    });
    board_editing::replaceBlocks(*board, 0, 2, 0, 2);
    FruitMuBiao* fruitGoal = addGoal(typeOf('C'), 3);
    const px::RefPtr<FruitMode> prisoner(piece({0, 2}));
    drag({{0, 0}, {1, 0}, {2, 0}});
    board->djSelFruits.emplace_back(prisoner.get()); // as a booster's preview would sweep it
    lift({2, 0});
    EXPECT_EQ(board->score, 45) << "a locked piece scores nothing";
    EXPECT_EQ(fruitGoal->count, 3);
    EXPECT_FALSE(prisoner->isVisible());
    EXPECT_EQ(board->busyCount, 3) << "a locked piece runs no clear";
    finishClears();
    ASSERT_NE(board->blocks[0][2], nullptr);
    EXPECT_EQ(board->blocks[0][2]->count, 1);
    EXPECT_TRUE(prisoner->isVisible());
    EXPECT_TRUE(prisoner->locked);
}

} // namespace
