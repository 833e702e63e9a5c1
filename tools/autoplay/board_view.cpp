// Reads the board scene the way the screen shows it.
#include "tools/autoplay/board_view.h"

#include <algorithm>

#include "board/game_scene.h"

namespace autoplay {
namespace {

// Copies a board scene into plain values for the link search, cell by cell, then adds the open
// goals and counters. Obstacles are read before the piece, so a cell with no piece still reports
// its land and ice. A hidden piece keeps type 0 and can't be linked, though its lock is still
// reported.
constexpr uint8_t kBright = 255;

int hitsOf(const FruitBlock* block, FruitType type) {
    return block && block->type == type ? block->count : 0;
}

} // namespace

bool BoardView::goalOpen(int type) const {
    return std::any_of(goals.begin(), goals.end(), [type](const GoalView& g) { return g.type == type; });
}

BoardView viewOf(const GameScene& board) {
    BoardView view;
    view.tutorialHint = board.helpSprite1 != nullptr;
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            CellView& cell = view.cells[col][row];
            cell.exists = board.cellKinds[col][row] != kCellNone;
            const FruitBlock* block = board.blocks[col][row];
            // Land can be the cell's own block or lie on the floor beneath another one, so both
            // grids are asked and the larger count wins.
            cell.land =
                std::max(hitsOf(block, FruitTypeLand), hitsOf(board.floorBlocks[col][row], FruitTypeLand));
            cell.ice = hitsOf(block, FruitTypeIce);
            const FruitMode* piece = board.pieces[col][row];
            if (!piece) continue;
            cell.locked = piece->locked; // a piece under ice may be hidden, its lock is not
            if (!piece->isVisible()) continue;
            cell.type = piece->getType();
            cell.colourBooster = piece->daoJu == DaoJuTongSe;
            const bool fruit = cell.type >= FruitTypeFirstFruit && cell.type <= FruitTypeLastDot;
            // Opacity matters only while the tutorial hint is up; then a fruit below full opacity
            // can't be linked.
            const bool bright = !view.tutorialHint || piece->getOpacity() == kBright;
            cell.linkable = fruit && !cell.locked && bright;
        }
    }
    // Counters already met are left out, which makes goalOpen false for their type.
    for (const FruitMuBiao* counter : board.muBiaoVec)
        if (counter && !counter->IsWin()) view.goals.push_back({counter->type, counter->count});
    view.targetScore = board.targetScore;
    view.score = board.score;
    view.movesLeft = board.movesLeft;
    view.timed = !board.moveMode;
    return view;
}

} // namespace autoplay
