// TianKongHangNew: one refill pass (straight falls, new pieces, diagonal slides); a pass that starts
// nothing hands over to the end-of-move step.
#include "board/game_scene.h"
#include "flow/board_cells.h"
#include "flow/end_of_move.h"

namespace {

// A piece in (col, fromRow) that could fall straight down its own column does so instead of sliding.
bool restsOnItsColumn(const GameScene& scene, int col, int fromRow) {
    for (int r = fromRow - 1; r >= 0; --r) {
        const int kind = scene.cellKinds[col][r];
        if (kind == kCellFixed) return true;
        if (kind == kCellEmpty) return false;
    }
    return true;
}

// Moves the piece of `from` into the empty cell `to`, keeping the grids of the source in step; the
// destination's grids follow when the fall lands.
void startFall(GameScene& scene, int fromCol, int fromRow, int toCol, int toRow) {
    FruitMode* piece = scene.pieces[fromCol][fromRow];
    piece->col = toCol;
    piece->row = toRow;
    ++scene.busyCount;
    scene.RunDotDownDongHua(piece, scene.cellCentre(toCol, toRow));
    scene.pieces[fromCol][fromRow] = nullptr;
    scene.cellKinds[fromCol][fromRow] = kCellEmpty;
}

// Fills one empty cell of the run (c, i), (c, i-1), ... above lastFilled from a piece diagonally above
// it that cannot fall in its own column. At most one slide.
void fillDiagonally(GameScene& scene, int c, int i, int lastFilled) {
    for (int r = i; r > lastFilled && scene.cellKinds[c][r] == kCellEmpty; --r) {
        for (int s : {c - 1, c + 1}) {
            if (s < 0 || s >= kBoardSize) continue;
            if (!fallingKind(scene.cellKinds[s][r + 1]) || !restsOnItsColumn(scene, s, r + 1)) continue;
            if (!scene.pieces[s][r + 1]) return;
            startFall(scene, s, r + 1, c, r);
            return;
        }
    }
}

} // namespace

void GameScene::TianKongHangNew() {
    for (int c = 0; c < kBoardSize; ++c) {
        int lastFilled = -1;
        for (int i = 0; i < kBoardSize; ++i) {
            if (cellKinds[c][i] != kCellEmpty) {
                lastFilled = i;
                continue;
            }
            if (i == kBoardSize - 1 || cellKinds[c][i + 1] == kCellNone) {
                CreateNewFruit(c, i);
                continue;
            }
            const int above = cellKinds[c][i + 1];
            if (fallingKind(above)) {
                if (!pieces[c][i + 1]) continue;
                startFall(*this, c, i + 1, c, i);
                lastFilled = i;
            } else if (above == kCellFixed) {
                fillDiagonally(*this, c, i, lastFilled);
            }
        }
    }
    if (busyCount == 0) runEndOfMove(*this);
}
