// Putting a new piece into a cell of a set-up board, keeping pieces, locks and cellKinds in step.
#pragma once

#include "board/fruit_types.h"

class GameScene;

// Replaces the piece of (col, row), a cell inside the board shape, by a new piece of `type` carrying
// `daoJu`; type 0 leaves the cell empty.
void putCellPiece(GameScene& scene, int col, int row, FruitType type, FruitDaoJu daoJu = DaoJuNone);

// The cell's lock and kind follow from its piece and its ice: a mud piece, or any piece under ice, is
// locked and makes the cell fixed.
void settleCell(GameScene& scene, int col, int row);
