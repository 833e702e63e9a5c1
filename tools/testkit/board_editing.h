// Putting exact pieces and blocks into the cells of a set-up board (tests and the scenario runner's
// "piece" lines), keeping pieces, blocks and cellKinds in step.
#pragma once

#include "board/fruit_types.h"

class GameScene;

namespace board_editing {

// Replaces the piece of (col, row) by a new piece of `type` carrying `daoJu`; type 0 leaves the cell
// empty. A mud piece, or any piece under ice, is locked and makes the cell fixed. False, with one log
// line, for a cell off the grid or outside the board shape.
bool replacePiece(GameScene& scene, int col, int row, FruitType type, FruitDaoJu daoJu = DaoJuNone);

// Replaces the land tile and ice block of (col, row): 0 hits for none. The land tile lies under the ice
// when there is both; the cell's piece is locked exactly while ice holds it (mud stays locked).
bool replaceBlocks(GameScene& scene, int col, int row, int landHits, int iceHits);

} // namespace board_editing
