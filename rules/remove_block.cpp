// RemoveBlock: a block with no hits left leaves the board and counts its goal; a cover (ice) frees its
// prisoner and hands the cell to the floor tile under it.
#include "board/game_scene.h"
#include "board/obstacle_kinds.h"
#include "rules/goal_count.h"

void GameScene::RemoveBlock(FruitBlock* block) {
    if (!block) return;
    countGoal(muBiaoVec, block->type);
    const int c = block->col;
    const int r = block->row;
    if (onBoard(c, r) && blocks[c][r] == block) {
        blocks[c][r] = nullptr;
        if (isObstacleOn(block->type, ObstacleLayer::Cover)) {
            if (FruitMode* prisoner = pieces[c][r]) {
                cellKinds[c][r] = prisoner->getType();
                prisoner->locked = false;
            }
            blocks[c][r] = floorBlocks[c][r];
            floorBlocks[c][r] = nullptr;
        }
    }
    block->removeFromParent();
}
