// Replacing the piece or the blocks of one cell of a set-up board, with a log line for a cell that has none.
#include "tools/testkit/board_editing.h"

#include "board/cell_piece.h"
#include "board/game_scene.h"
#include "platform/core/log.h"

namespace {

// Edits single cells of a board that is already set up. Both public functions pass editableCell
// first, so a refused cell stays untouched. replaceBlocks then clears both block slots, builds the
// new blocks and calls settleCell once the slots are filled.
bool editableCell(const GameScene& scene, int col, int row) {
    if (!onBoard(col, row)) {
        px::log("board editing: cell %d,%d is off the grid", col, row);
        return false;
    }
    // The grid check has to come first because col and row index the array here.
    if (scene.cellKinds[col][row] == kCellNone) {
        px::log("board editing: cell %d,%d is outside the board shape", col, row);
        return false;
    }
    return true;
}

// Takes the slot by reference so that it is nulled along with the block's removal.
void removeBlock(FruitBlock*& block) {
    if (block) block->removeFromParent();
    block = nullptr;
}

// Null for zero or negative hits, which leaves the layer unchanged.
FruitBlock* addBlock(GameScene& scene, FruitType type, int hits, int col, int row, int z) {
    FruitBlock* block = hits > 0 ? FruitBlock::create(type, hits) : nullptr;
    if (!block) return nullptr;
    block->col = col;
    block->row = row;
    block->setPosition(scene.cellCentre(col, row));
    scene.boardLayer->addChild(block, z);
    return block;
}

} // namespace

namespace board_editing {

bool replacePiece(GameScene& scene, int col, int row, FruitType type, FruitDaoJu daoJu) {
    if (!editableCell(scene, col, row)) return false;
    putCellPiece(scene, col, row, type, daoJu);
    return true;
}

bool replaceBlocks(GameScene& scene, int col, int row, int landHits, int iceHits) {
    if (!editableCell(scene, col, row)) return false;
    removeBlock(scene.blocks[col][row]);
    removeBlock(scene.floorBlocks[col][row]);
    FruitBlock* land = addBlock(scene, FruitTypeLand, landHits, col, row, kFloorZ);
    FruitBlock* ice = addBlock(scene, FruitTypeIce, iceHits, col, row, kIceZ);
    // The top block belongs in blocks: land 2 with ice 1 puts the ice there and the land in
    // floorBlocks, while land 2 alone goes in blocks and leaves floorBlocks null.
    scene.blocks[col][row] = ice ? ice : land;
    scene.floorBlocks[col][row] = ice ? land : nullptr;
    settleCell(scene, col, row);
    return true;
}

} // namespace board_editing
