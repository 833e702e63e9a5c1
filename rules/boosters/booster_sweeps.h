// The cells each kind of booster sweeps, and what a booster met by a sweep fires as.
#pragma once

#include <vector>

#include "board/board_geometry.h"
#include "board/booster_kinds.h"

// The cells a booster of `kind` sweeps from (col, row), in sweep order and inside the board. A same-colour
// sweep names every cell; which of them hold its kind is the caller's test. Kinds that sweep nothing give
// no cells.
std::vector<BoardCell> sweptCells(FruitDaoJu kind, int col, int row);

// The booster a swept piece carrying `carried` fires as, when a sweep of kind `sweeping` meets it: a row
// beam turns line boosters into columns, a column beam turns them into rows; others keep their kind.
FruitDaoJu chainedKind(FruitDaoJu sweeping, FruitDaoJu carried);
