// A level entry with faults: bad goals and cells are skipped with a line each and the rest is played;
// an entry with nothing playable opens no board, saves nothing, and the level select stays.
#include <algorithm>

#include "board_scene_fixture.h"
#include "content/levels/level_overrides.h"
#include "content/levels/level_tables.h"
#include "screens/level_scene.h"

namespace {

class BadLevelEntry : public BoardSceneTest {
  protected:
    size_t linesNaming(const std::string& text) {
        const auto lines = game.takeLog();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(BadLevelEntry, BadGoalsAndCellsAreSkippedAndTheRestPlayed) {
    // A fourth kind's goal on a three-kind level used to be dropped silently and the level won at once.
    px::setLevelOverride(px::LevelTable::Data, 5, "5^22#3|4:30,1:10@1550");
    px::setLevelOverride(px::LevelTable::Layout, 5, "2|2|2^3|2|2^12|2|2^4|2");
    GameScene* board = startLevel(5);
    ASSERT_TRUE(board);
    EXPECT_EQ(linesNaming("Data level 5"), 3u) << "the goal and the two cells";
    ASSERT_EQ(board->muBiaoVec.size(), 1u);
    EXPECT_EQ(board->movesLeft, 22);
    EXPECT_TRUE(board->pieces[2][2] && board->pieces[3][2]);
    game.advance(kIntroSeconds + 3);
    EXPECT_FALSE(board->levelOver);
}

TEST_F(BadLevelEntry, NothingPlayableOpensNoBoardAndSavesNothing) {
    struct Case {
        px::LevelTable table;
        std::string entry;
        size_t lines; // a skipped part's line, then the refusal
    };
    const Case cases[] = {
        {px::LevelTable::Data, "5^22#3", 1},          {px::LevelTable::Data, "5^22#3|4:30@1550", 2},
        {px::LevelTable::Data, "5^0#3|1:30@1550", 1}, {px::LevelTable::Layout, "3|3", 2},
        {px::LevelTable::Layout, "3|3|1^4|4|0", 1},
    };
    for (const Case& c : cases) {
        px::setLevelOverride(px::LevelTable::Data, 5, std::string(px::LevelData[4]));
        px::setLevelOverride(px::LevelTable::Layout, 5, std::string(px::LevelTileData[4]));
        px::setLevelOverride(c.table, 5, c.entry);
        const size_t writes = game.settingsWritten().size();
        EXPECT_FALSE(startLevel(5)) << c.entry;
        EXPECT_EQ(linesNaming("Data level 5"), c.lines) << c.entry;
        EXPECT_EQ(game.settingsWritten().size(), writes + 1) << "only the current level: " << c.entry;
    }
}

TEST_F(BadLevelEntry, ATapOnAnUnplayableLevelKeepsTheLevelSelect) {
    px::setLevelOverride(px::LevelTable::Data, 1, "1^20#9|0:800@1000");
    game.runScene(LevelScene::createScene());
    game.advance(1);
    game.takeLog();
    const px::Node* levelOne = nullptr;
    std::vector<const px::Node*> stack{px::director().getRunningScene()};
    while (!stack.empty() && !levelOne) {
        const px::Node* node = stack.back();
        stack.pop_back();
        if (node->getTag() == 1 && node->getName() == "KAI") levelOne = node;
        for (const auto& child : node->getChildren())
            stack.push_back(child.get());
    }
    ASSERT_TRUE(levelOne);
    const px::Vec2 at = levelOne->getParent()->convertToWorldSpace(levelOne->getPosition());
    game.tap(at);
    game.advance(3);
    EXPECT_EQ(linesNaming("LevelData level 1"), 1u);
    ASSERT_EQ(px::director().getRunningScene()->getChildren().size(), 1u);
    EXPECT_TRUE(dynamic_cast<LevelScene*>(px::director().getRunningScene()->getChildren().front().get()));
}

} // namespace
