// Every level of the tables opens, comes to rest after its intro and offers the player a link.
#include <string>
#include <vector>

#include "board_scene_fixture.h"
#include "content/levels/level_tables.h"
#include "flow/move_search.h"

namespace {

using EveryLevel = BoardSceneTest;

TEST_F(EveryLevel, OpensSettlesAndOffersALink) {
    std::vector<std::string> faults;
    for (int level = 1; level <= px::kLevelCount; ++level) {
        GameScene* board = startLevel(level);
        if (!board) {
            faults.push_back("level " + std::to_string(level) + " does not open");
            continue;
        }
        game.advance(kIntroSeconds);
        // A board dealt without a link reshuffles first; give that time to end.
        for (int frame = 0; frame < 60 * 10 && (board->busyCount > 0 || GameScene::blPause); ++frame)
            game.stepFrames(1);
        if (board->busyCount > 0 || GameScene::blPause)
            faults.push_back("level " + std::to_string(level) + " never comes to rest");
        else if (!hasPossibleLink(*board))
            faults.push_back("level " + std::to_string(level) + " offers no link");
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

} // namespace
