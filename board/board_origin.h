// Where cell (0, 0) sits so that the board is centred on the visible area.
#pragma once

#include <optional>

#include "board/game_scene.h"

// The origin that centres a full 9-cell line on a visible extent.
int fullBoardOrigin(float cellSize, float visibleExtent);
// Moves that origin so the used indices minIndex..maxIndex are centred instead.
int centredBoardOrigin(int fullOrigin, int minIndex, int maxIndex, float cellSize);

struct CellBounds {
    int minX, maxX, minY, maxY;
};
// The columns and rows spanned by cells of layout code 2 or more (placeholders do not count); nullopt
// when there are none.
std::optional<CellBounds> playingCellBounds(const BoardGrid<int>& layoutCodes);
