// A new board scene: its starting values, the board it lays out, and where its goal counters go.
#include <algorithm>

#include "board/level_record.h"
#include "board_scene_fixture.h"
#include "content/levels/level_tables.h"

namespace {

using SceneSetup = BoardSceneTest;

TEST_F(SceneSetup, NewBoardStartsWithItsInitialValues) {
    GameScene* board = startLevel(2);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->stars, 1);
    EXPECT_EQ(board->maoCreated, 1);
    EXPECT_EQ(board->score, 0);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(board->clearing, 0);
    EXPECT_FALSE(board->levelOver);
    // startLevel runs a single frame, so the two-second intro has barely begun: play is still
    // paused and the dimmer is showing.
    EXPECT_TRUE(GameScene::blPause);
    EXPECT_FALSE(GameScene::blVideo);
    ASSERT_TRUE(GameScene::spdlgbk);
    EXPECT_TRUE(GameScene::spdlgbk->isVisible());
    EXPECT_EQ(board->helpCells1, (std::vector<px::Vec2>{{3, 3}, {4, 3}, {5, 3}}));
    EXPECT_EQ(board->helpCells2.size(), 7u);
    EXPECT_LT(board->boardLayer->getPositionX(), 0); // still sliding in from the left
    // The slide-in takes 0.2 s, so 0.25 s is just enough for the layer to reach its resting place.
    game.advance(0.25f);
    EXPECT_EQ(board->boardLayer->getPosition(), (px::Vec2{0, 0}));
}

// The dimmer pointer is static and shared by successive boards. Two boards overlap here, so the
// first one's destruction must leave the pointer the second has already set, while the end of the
// last board must clear it.
TEST_F(SceneSetup, DimmerReferenceOutlivesNoBoard) {
    startLevel(2);
    GameScene* next = startLevel(3); // made while the first board is still alive
    ASSERT_TRUE(next);
    game.stepFrames(2); // the first board is freed
    ASSERT_TRUE(GameScene::spdlgbk);
    EXPECT_EQ(GameScene::spdlgbk->getParent(), next);
    game.runScene();
    game.stepFrames(2);
    EXPECT_EQ(GameScene::spdlgbk, nullptr);
}

TEST_F(SceneSetup, SmallScreenEnlargesTheBoardAboutTheMiddle) {
    // Stored before startLevel, because the board scene is built inside that call.
    px::settings().setInteger(saved::kScreenScale, 1);
    GameScene* board = startLevel(2);
    ASSERT_TRUE(board);
    game.advance(0.25f);
    EXPECT_FLOAT_EQ(board->boardLayer->getScale(), 1.1f);
    // Growing a 480 by 800 screen by a tenth adds 48 and 80; half of each goes to the left and
    // below, hence -24 and -40.
    EXPECT_FLOAT_EQ(board->boardLayer->getPositionX(), -24);
    EXPECT_FLOAT_EQ(board->boardLayer->getPositionY(), -40);
}

TEST_F(SceneSetup, TutorialBoardHasItsFixedPatternOverRandomKinds) {
    // Top row first, columns 2 to 6: A = first kind, B = second, C = third.
    const char* rows[5] = {"BCBBC", "CAAAC", "BCCCB", "AABAA", "ABACA"};
    // Pieces are compared through fruitKinds, not with fixed types, so the pattern must hold
    // whichever kinds a seed deals.
    for (uint32_t seed : {1u, 2u, 3u}) {
        GameScene* board = startLevel(1, seed);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->boardOriginX, 0);
        EXPECT_EQ(board->boardOriginY, 160); // rows 2 to 6 centred on 400
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                // The text runs top down while board rows count upward, so r = 0 is row 6 and r =
                // 4 is row 2. A letter becomes an index by its distance from 'A': 'C' reads
                // fruitKinds[2].
                const FruitMode* piece = board->pieces[2 + c][6 - r];
                ASSERT_TRUE(piece);
                EXPECT_EQ(piece->getType(), board->fruitKinds[rows[r][c] - 'A']) << "seed " << seed;
                EXPECT_EQ(piece->getPosition(), board->cellCentre(2 + c, 6 - r));
            }
        }
        EXPECT_EQ(board->cellKinds[0][0], kCellNone);
        EXPECT_EQ(board->pieces[7][7], nullptr);
    }
}

TEST_F(SceneSetup, LockedCellsAndBlocksFollowTheLayoutCodes) {
    const int level = 20; // land tiles, ice, and land under ice
    // Levels count from 1 and the table from 0, so level 20 is entry 19.
    const auto cells = px::readLevelLayout(level, px::LevelTileData[level - 1]);
    ASSERT_TRUE(cells);
    GameScene* board = startLevel(level);
    ASSERT_TRUE(board);
    int land = 0, ice = 0;
    for (const px::LayoutCell& cell : *cells) {
        // Codes 7 and 8 pass both tests, so such a cell adds one to the land count and one to the
        // ice count.
        const bool underIce = cell.code >= 5 && cell.code <= 8;
        const bool hasLand = cell.code == 3 || cell.code == 4 || cell.code == 7 || cell.code == 8;
        land += hasLand;
        ice += underIce;
        const FruitMode* piece = board->pieces[cell.x][cell.y];
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->locked, underIce);
        // An iced cell still holds a piece, but its kind is recorded as kCellFixed instead of the
        // piece's type.
        EXPECT_EQ(board->cellKinds[cell.x][cell.y], underIce ? kCellFixed : piece->getType());
        const FruitBlock* top = board->blocks[cell.x][cell.y];
        const FruitBlock* below = board->floorBlocks[cell.x][cell.y];
        // Ice takes the upper slot whenever it is present; land is found there only in cells
        // without ice, codes 3 and 4.
        EXPECT_EQ(top ? top->type : FruitTypeNone,
                  underIce ? FruitTypeIce : (hasLand ? FruitTypeLand : FruitTypeNone));
        // Land under ice moves to the floor slot, so a cell of code 7 has ice in blocks and land
        // in floorBlocks, and one of code 3 has nothing in floorBlocks.
        EXPECT_EQ(below ? below->type : FruitTypeNone, cell.code >= 7 ? FruitTypeLand : FruitTypeNone);
    }
    // Without any land in the layout, the land checks above would pass without testing anything.
    ASSERT_GT(land, 0);
    ASSERT_EQ(board->muBiaoVec.size(), 2u);
    EXPECT_EQ(board->muBiaoVec[0]->type, FruitTypeLand);
    EXPECT_EQ(board->muBiaoVec[0]->count, land); // land under ice counts too
    EXPECT_EQ(board->muBiaoVec[1]->type, FruitTypeIce);
    EXPECT_EQ(board->muBiaoVec[1]->count, ice);
}

struct CounterCase {
    int level;
    std::vector<float> topBarX;
    std::vector<float> panelX;
};

class GoalCounters : public BoardSceneTest, public ::testing::WithParamInterface<CounterCase> {};

// Positions are compared in order as well as in value. Three counters stand 36 apart around 237 on
// the top bar and 90 apart around 135 on the panel; a single counter takes the middle.
TEST_P(GoalCounters, RowsAreCentredOnTopBarAndPanel) {
    const CounterCase& c = GetParam();
    GameScene* board = startLevel(c.level);
    ASSERT_TRUE(board);
    std::vector<float> topBarX, panelX;
    for (const FruitMuBiao* counter : board->muBiaoVec) {
        EXPECT_EQ(counter->getParent(), board->topBar);
        EXPECT_FLOAT_EQ(counter->getPositionY(), 38);
        topBarX.push_back(counter->getPositionX());
    }
    // The panel's children are filtered by type, so only goal counters enter the comparison.
    for (const auto& child : board->targetPanel->getChildren())
        if (dynamic_cast<FruitMuBiao*>(child.get())) panelX.push_back(child->getPositionX());
    EXPECT_EQ(topBarX, c.topBarX);
    EXPECT_EQ(panelX, c.panelX);
}

INSTANTIATE_TEST_SUITE_P(Levels, GoalCounters,
                         ::testing::Values(CounterCase{6, {237}, {135}},
                                           CounterCase{10, {201, 237, 273}, {45, 135, 225}},
                                           CounterCase{2, {}, {}})); // score goal: no counters

} // namespace
