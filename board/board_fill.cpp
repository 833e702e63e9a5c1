// AddFruit: lays out the level's cells, pieces, floor and blocks, centres the board, makes the counters.
#include "board/board_layout.h"
#include "board/board_origin.h"
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "platform/core/log.h"

namespace {

bool isLockedCode(int code) {
    return (code >= 5 && code <= 9) || code == 11 || code == 12;
}

} // namespace

void GameScene::AddFruit() {
    for (int x = 0; x < kBoardSize; ++x) {
        pieces[x].fill(nullptr);
        blocks[x].fill(nullptr);
        floorBlocks[x].fill(nullptr);
        cellKinds[x].fill(kCellNone);
    }
    const std::optional<std::vector<px::LayoutCell>> cells = readBoardLayout(level);
    if (cells) {
        for (const px::LayoutCell& cell : *cells)
            cellKinds[cell.x][cell.y] = cell.code;
        centreOnUsedCells();
    }
    for (int x = 0; x < kBoardSize; ++x)
        for (int y = 0; y < kBoardSize; ++y)
            if (cellKinds[x][y] >= 1) placeCell(x, y, cellKinds[x][y]);
    addGoalCounters();
}

void GameScene::centreOnUsedCells() {
    const std::optional<CellBounds> used = playingCellBounds(cellKinds);
    if (!used) return;
    boardOriginX = centredBoardOrigin(boardOriginX, used->minX, used->maxX, cellWidth);
    boardOriginY = centredBoardOrigin(boardOriginY, used->minY, used->maxY, cellHeight);
    px::log("MaxPosY:%f   MaxPosYTop:%f",
            boardLayer->getPositionY() + 8 * cellHeight + boardOriginY + cellHeight / 2 + 5,
            topBar->getPositionY() - topBar->getContentSize().height / 2);
}

void GameScene::placeCell(int col, int row, int code) {
    const int draw = rng.next();
    int fruit = fruitKinds.empty() ? FruitTypeFirstFruit : fruitKinds[draw % fruitKindCount];
    // The tutorial board has a fixed pattern over its three random kinds.
    if (level == 1 && fruitKinds.size() >= 3) {
        if (code == 2) fruit = fruitKinds[0];
        if (code == 13) fruit = fruitKinds[1];
        if (code == 14) fruit = fruitKinds[2];
    }
    int type = fruit;
    if (code == 1) type = FruitTypePlaceholder;
    if (code == 9) type = FruitTypeNiKuan;
    if (code == 10) type = FruitTypeMao;
    cellKinds[col][row] = type;

    const px::Vec2 centre = cellCentre(col, row);
    if (FruitMode* piece = FruitMode::create(static_cast<FruitType>(type))) {
        pieces[col][row] = piece;
        piece->col = col;
        piece->row = row;
        piece->setPosition(centre);
        boardLayer->addChild(piece, kPieceZ);
        if (isLockedCode(code)) piece->locked = true;
    }
    if (isLockedCode(code)) cellKinds[col][row] = kCellFixed;

    if (code != 1) {
        px::Sprite* floor = frameSprite((col + row) % 2 == 0 ? "di1.png" : "di2.png");
        floor->setPosition(centre);
        boardLayer->addChild(floor, kFloorZ);
        px::Sprite* background = frameSprite("gezibk.png");
        background->setPosition(centre);
        background->setScale(0.5f);
        boardLayer->addChild(background, kCellBackgroundZ);
    }

    if (code == 3 || code == 4) blocks[col][row] = addBlock(FruitTypeLand, code - 2, col, row, kFloorZ);
    if (code == 5 || code == 6) blocks[col][row] = addBlock(FruitTypeIce, code - 4, col, row, kIceZ);
    if (code == 7 || code == 8) {
        floorBlocks[col][row] = addBlock(FruitTypeLand, code - 6, col, row, kFloorZ);
        blocks[col][row] = addBlock(FruitTypeIce, 1, col, row, kIceZ);
    }
    if (code == 11 || code == 12) {
        floorBlocks[col][row] = addBlock(FruitTypeLand, code - 10, col, row, kFloorZ);
        blocks[col][row] = addBlock(FruitTypeIce, 2, col, row, kIceZ);
    }
}

FruitBlock* GameScene::addBlock(FruitType type, int hits, int col, int row, int z) {
    FruitBlock* block = FruitBlock::create(type, hits);
    if (!block) return nullptr;
    block->col = col;
    block->row = row;
    block->setPosition(cellCentre(col, row));
    boardLayer->addChild(block, z);
    return block;
}
