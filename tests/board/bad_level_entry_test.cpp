// A level entry that cannot be read costs one log line naming it, and the scene still comes up.
#include <algorithm>

#include "board_scene_fixture.h"
#include "content/levels/level_overrides.h"

namespace {

class BadLevelEntry : public BoardSceneTest {
  protected:
    size_t linesNaming(const std::string& text) {
        const auto lines = game.takeLog();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(BadLevelEntry, UnreadableLevelRecordStillFillsTheBoard) {
    px::setLevelOverride(px::LevelTable::Data, 5, "5^22#3");
    GameScene* board = startLevel(5);
    ASSERT_TRUE(board);
    EXPECT_EQ(linesNaming("LevelData level 5"), 1u);
    EXPECT_EQ(board->fruitKinds.size(), 3u);
    EXPECT_TRUE(board->pieces[3][3]);
    EXPECT_TRUE(board->muBiaoVec.empty());
}

TEST_F(BadLevelEntry, UnreadableLayoutGivesAnEmptyBoard) {
    px::setLevelOverride(px::LevelTable::Layout, 5, "3|3");
    GameScene* board = startLevel(5);
    ASSERT_TRUE(board);
    EXPECT_EQ(linesNaming("LevelTileData level 5"), 1u);
    for (const auto& column : board->cellKinds)
        for (int kind : column)
            EXPECT_EQ(kind, kCellNone);
    game.advance(kIntroSeconds + 1); // the intro ends on a board without pieces
    EXPECT_FALSE(GameScene::blPause);
}

} // namespace
