// The goal counters: one on the top bar (the live one) and one on the intro's goals panel per goal.
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "board/obstacle_kinds.h"

namespace {

// Turns the goals LoadLevel stored in goalCounts into counters, each kind shown once on the top
// bar and once on the intro panel. addGoalCounters works out the number to show, and AddMuBiao
// places the pair. Obstacle goals are counted from the pieces and blocks, so the board must be
// laid before this runs.
constexpr int kTopBarSpacing = 36;
constexpr int kPanelSpacing = 90;

} // namespace

void GameScene::addGoalCounters() {
    // The number of goals is needed before the first counter is placed, because each row is
    // centred on its full width.
    int total = 0;
    for (int count : goalCounts)
        if (count >= 0) ++total;

    int index = 0;
    for (int type = 0; type < kGoalTypeCount; ++type) {
        if (goalCounts[type] < 0) continue;
        // Goal type n means the n-th kind drawn for this board: with fruitKinds {5, 3, 1}, type 2
        // counts kind 3.
        if (type >= 1 && type <= 14) {
            // A goal beyond the kinds in play cannot be counted; it gets no counter.
            if (type <= static_cast<int>(fruitKinds.size()))
                AddMuBiao(total, index, fruitKinds[type - 1], goalCounts[type]);
        } else if (type == FruitTypeMao) {
            maoGoal = goalCounts[type];
            AddMuBiao(total, index, type, maoGoal);
        } else if (isObstacleOn(type, ObstacleLayer::Piece)) {
            int laid = 0;
            for (const auto& column : pieces)
                for (const FruitMode* piece : column)
                    if (piece && piece->getType() == type) ++laid;
            AddMuBiao(total, index, type, laid);
        } else if (obstacleKind(type)) {
            // A cell with ice over land keeps the ice in blocks and the land in floorBlocks, so
            // both are searched; a cell adds at most one.
            int laid = 0;
            for (int x = 0; x < kBoardSize; ++x)
                for (int y = 0; y < kBoardSize; ++y)
                    if ((blocks[x][y] && blocks[x][y]->type == type) ||
                        (floorBlocks[x][y] && floorBlocks[x][y]->type == type))
                        ++laid;
            AddMuBiao(total, index, type, laid);
        }
        ++index;
    }
}

void GameScene::AddMuBiao(int total, int index, int kind, int count) {
    const auto type = static_cast<FruitType>(kind);
    if (FruitMuBiao* live = FruitMuBiao::create(type, count, 0)) {
        // Two goals start at (480 - 72) / 2 + 15 = 219, and the second stands at 255.
        const int x = kTopBarSpacing * index + (480 - kTopBarSpacing * total) / 2 + 15; // whole units
        live->setPosition(static_cast<float>(x), 38);
        addToTopBar(live);
        // Only the top bar's counter is recorded here; the panel's copy is not.
        muBiaoVec.push_back(live);
    }
    const float panelHeight = targetPanel->getContentSize().height;
    if (index == 0) {
        px::Sprite* header = frameSprite("spinfocount.png");
        header->setPosition(150, panelHeight - 98);
        targetPanel->addChild(header);
    }
    if (FruitMuBiao* shown = FruitMuBiao::create(type, count, 1)) {
        // Two goals stand at (480 - 180) / 2 - 60 = 90 and at 180.
        const int x = kPanelSpacing * index + (480 - kPanelSpacing * total) / 2 - 60; // whole units
        shown->setPosition(static_cast<float>(x), panelHeight / 2 - 38);
        targetPanel->addChild(shown);
    }
}
