// Replacing the piece of one cell: the recolouring after fruitless reshuffles, and the test boards.
#include "board/cell_piece.h"

#include "board/game_scene.h"
#include "board/obstacle_kinds.h"

namespace {

// Swaps the piece of one cell, then derives the cell's lock and its entry in cellKinds.
// putCellPiece updates the grid first and ends in settleCell, which reads the piece and block
// grids, so a covering block must be in place before either runs.
bool underCover(const GameScene& scene, int col, int row) {
    const FruitBlock* block = scene.blocks[col][row];
    return block && isObstacleOn(block->type, ObstacleLayer::Cover);
}

} // namespace

void putCellPiece(GameScene& scene, int col, int row, FruitType type, FruitDaoJu daoJu) {
    if (FruitMode* old = scene.pieces[col][row]) old->removeFromParent();
    scene.pieces[col][row] = nullptr;
    if (FruitMode* piece = FruitMode::create(type)) {
        piece->col = col;
        piece->row = row;
        piece->setPosition(scene.cellCentre(col, row));
        scene.boardLayer->addChild(piece, kPieceZ);
        if (daoJu != DaoJuNone) {
            piece->SetDaoJu(daoJu, true);
            // The quick SetDaoJu returns before changing the piece's own picture, so a same-colour
            // booster needs color.png set here.
            piece->setSpriteFrame(piece->getImgName());
        }
        scene.pieces[col][row] = piece;
    }
    settleCell(scene, col, row);
}

void settleCell(GameScene& scene, int col, int row) {
    FruitMode* piece = scene.pieces[col][row];
    if (!piece) {
        scene.cellKinds[col][row] = kCellEmpty;
        return;
    }
    piece->locked = isObstacleOn(piece->getType(), ObstacleLayer::Piece) || underCover(scene, col, row);
    // A placeholder makes its cell fixed without being locked.
    const bool fixed = piece->locked || piece->getType() == FruitTypePlaceholder;
    scene.cellKinds[col][row] = fixed ? kCellFixed : piece->getType();
}
