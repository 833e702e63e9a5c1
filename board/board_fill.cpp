// AddFruit: lays out the level's cells, pieces, floor and blocks, centres the board, makes the counters.
#include "board/board_layout.h"
#include "board/board_origin.h"
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "board/layout_codes.h"
#include "platform/core/log.h"

// Grids are wiped first, so a level whose layout cannot be read ends with an empty board,
// levelPlayable false and no counters. Otherwise the raw layout codes fill cellKinds, the board is
// centred on their bounds, and placeCell then replaces each code of 1 or more with a piece type or
// kCellFixed while adding the sprites.
void GameScene::AddFruit() {
    for (int x = 0; x < kBoardSize; ++x) {
        pieces[x].fill(nullptr);
        blocks[x].fill(nullptr);
        floorBlocks[x].fill(nullptr);
        cellKinds[x].fill(kCellNone);
    }
    const std::optional<std::vector<px::LayoutCell>> cells = readBoardLayout(level);
    if (!cells) {
        levelPlayable = false;
        return;
    }
    for (const px::LayoutCell& cell : *cells)
        cellKinds[cell.x][cell.y] = cell.code;
    centreOnUsedCells();
    // Column by column, bottom row first: each placed cell takes one number from rng, so another
    // order would give a different board for the same seed.
    for (int x = 0; x < kBoardSize; ++x)
        for (int y = 0; y < kBoardSize; ++y)
            if (cellKinds[x][y] >= 1) placeCell(x, y, cellKinds[x][y]);
    addGoalCounters();
}

void GameScene::centreOnUsedCells() {
    const std::optional<CellBounds> used = playingCellBounds(cellKinds);
    // With no playing cell there are no bounds, and the origin stays as it was.
    if (!used) return;
    boardOriginX = centredBoardOrigin(boardOriginX, used->minX, used->maxX, cellWidth);
    boardOriginY = centredBoardOrigin(boardOriginY, used->minY, used->maxY, cellHeight);
    px::log("MaxPosY:%f   MaxPosYTop:%f",
            boardLayer->getPositionY() + 8 * cellHeight + boardOriginY + cellHeight / 2 + 5,
            topBar->getPositionY() - topBar->getContentSize().height / 2);
}

void GameScene::placeCell(int col, int row, int code) {
    // Drawn even when the code fixes the piece, so the random sequence advances equally for every
    // placed cell.
    const int draw = rng.next();
    // A draw of 17 with fruitKindCount 5 picks index 2; the count must be above zero and within
    // fruitKinds.
    int fruit = fruitKinds.empty() ? FruitTypeFirstFruit : fruitKinds[draw % fruitKindCount];
    // The tutorial board has a fixed pattern over its three random kinds.
    if (level == 1 && fruitKinds.size() >= 3) {
        if (code == kLayoutPlain) fruit = fruitKinds[0];
        if (code == kLayoutSecondKind) fruit = fruitKinds[1];
        if (code == kLayoutThirdKind) fruit = fruitKinds[2];
    }
    const LayoutContent& laid = layoutContent(code);
    const int type = laid.piece != FruitTypeNone ? laid.piece : fruit;
    // The raw code is overwritten here, so the tests below use the code parameter.
    cellKinds[col][row] = type;

    const px::Vec2 centre = cellCentre(col, row);
    if (FruitMode* piece = FruitMode::create(static_cast<FruitType>(type))) {
        pieces[col][row] = piece;
        piece->col = col;
        piece->row = row;
        piece->setPosition(centre);
        boardLayer->addChild(piece, kPieceZ);
        if (lockedLayoutCode(code)) piece->locked = true;
    }
    // Must follow the type written above: the piece keeps its own kind, while the grid marks the
    // cell as fixed.
    if (lockedLayoutCode(code)) cellKinds[col][row] = kCellFixed;

    if (code != kLayoutPlaceholder) {
        px::Sprite* floor = frameSprite((col + row) % 2 == 0 ? "di1.png" : "di2.png");
        floor->setPosition(centre);
        boardLayer->addChild(floor, kFloorZ);
        px::Sprite* background = frameSprite("gezibk.png");
        background->setPosition(centre);
        background->setScale(0.5f);
        boardLayer->addChild(background, kCellBackgroundZ);
    }

    if (laid.floorHits > 0) {
        // A floor under a cover goes to floorBlocks, leaving blocks for the cover; a floor alone
        // takes blocks itself.
        FruitBlock* floor = addBlock(laid.floor, laid.floorHits, col, row, kFloorZ);
        (laid.coverHits > 0 ? floorBlocks : blocks)[col][row] = floor;
    }
    if (laid.coverHits > 0) blocks[col][row] = addBlock(laid.cover, laid.coverHits, col, row, kIceZ);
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
