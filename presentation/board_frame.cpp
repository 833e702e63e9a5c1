// DrawKuangBianNew: the frame around the board's shape, drawn once below the pieces.
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "presentation/board_frame_pieces.h"

// Reduces the pieces to a grid of cells inside the shape, with empty cells and placeholders
// outside, and adds a sprite to boardLayer for each picture the frame rules return. The pieces
// must be in place first, and each call adds another full set.
void GameScene::DrawKuangBianNew() {
    BoardGrid<bool> playing{};
    for (int c = 0; c < kBoardSize; ++c)
        for (int r = 0; r < kBoardSize; ++r)
            playing[c][r] = pieces[c][r] && pieces[c][r]->getType() != FruitTypePlaceholder;

    for (const FramePiece& piece :
         boardFramePieces(playing, {boardOriginX, boardOriginY, cellWidth, cellHeight})) {
        px::Sprite* sprite = frameSprite(piece.image);
        drawWithoutSmoothing(sprite);
        sprite->setScale(0.48f);
        sprite->setRotation(piece.rotation);
        sprite->setPosition(piece.position);
        boardLayer->addChild(sprite, piece.z);
    }
}
