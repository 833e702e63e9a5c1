// The reshuffle: free pieces swap places in animated pairs, then empty cells are filled at once.
#include <utility>
#include <vector>

#include "board/game_scene.h"
#include "flow/board_cells.h"
#include "flow/out_of_moves.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"

namespace {

// Trades the free pieces in pairs and tests the board again once the last one has landed.
// ChongXinBuJu updates pieces, cellKinds and each piece's col and row at once, while the sprites
// are still on their way; busyCount holds the number of moves in flight. The landing that brings
// it to 0 fills the empty cells and calls TestHaveLink, which may start the next shuffle.
constexpr float kSwapSeconds = 0.6f;

struct Cell {
    int col;
    int row;
};

} // namespace

void GameScene::ChongXinBuJu() {
    std::vector<Cell> cells;
    for (int c = 0; c < kBoardSize; ++c)
        for (int r = 0; r < kBoardSize; ++r)
            if (freePiece(pieces[c][r])) cells.push_back({c, r});
    const size_t n = cells.size();
    // Each entry trades places with one drawn from the whole list. The cast to size_t keeps the
    // index below n even for a negative draw, and an empty list never reaches the division.
    for (size_t k = 0; k < n; ++k)
        std::swap(cells[k], cells[static_cast<size_t>(rng.next()) % n]);

    const auto swapMove = [this](FruitMode* piece, px::Vec2 to) {
        ++busyCount;
        piece->runAction(px::Sequence::create({
            px::MoveTo::create(kSwapSeconds, to),
            px::CallFuncN::create([this](px::Node* node) { ChongXinXiPaiDongHuaOver(node, true); }),
        }));
    };
    // With an odd count the last entry stays put: 7 cells give the pairs 0-1, 2-3 and 4-5, and
    // entry 6 keeps its piece.
    for (size_t k = 0; k + 1 < n; k += 2) {
        const Cell a = cells[k];
        const Cell b = cells[k + 1];
        FruitMode* pa = pieces[a.col][a.row];
        FruitMode* pb = pieces[b.col][b.row];
        const px::Vec2 atA = pa->getPosition();
        const px::Vec2 atB = pb->getPosition();
        swapMove(pa, atB);
        swapMove(pb, atA);
        pieces[a.col][a.row] = pb;
        pieces[b.col][b.row] = pa;
        pa->col = b.col;
        pa->row = b.row;
        pb->col = a.col;
        pb->row = a.row;
        cellKinds[a.col][a.row] = pb->getType();
        cellKinds[b.col][b.row] = pa->getType();
    }
}

void GameScene::ChongXinXiPaiDongHuaOver(px::Node*, bool) {
    if (--busyCount > 0) return;
    ChongXinTianChong();
    // If this starts another shuffle, busyCount is above 0 again and the test below leaves the
    // ending to that shuffle's last landing.
    TestHaveLink();
    // The shuffle was the board's last motion after a move: an exhausted level ends here.
    endIfOutOfMoves(*this, "Game Over TestWin!!");
}

void GameScene::ChongXinTianChong() {
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            if (cellKinds[c][r] != kCellEmpty) continue;
            const FruitType kind = drawFruitKind(*this);
            cellKinds[c][r] = kind;
            FruitMode* piece = FruitMode::create(kind);
            pieces[c][r] = piece;
            if (!piece) continue;
            piece->col = c;
            piece->row = r;
            piece->setPosition(cellCentre(c, r));
            boardLayer->addChild(piece, kPieceZ);
        }
    }
}
