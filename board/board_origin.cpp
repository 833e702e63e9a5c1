// The board origin: centred for a full board at set-up, then on the cells the layout uses.
#include "board/board_origin.h"

#include <algorithm>

int fullBoardOrigin(float cellSize, float visibleExtent) {
    return static_cast<int>((cellSize * 0.5f + (visibleExtent - cellSize * kBoardSize)) * 0.5f);
}

int centredBoardOrigin(int fullOrigin, int minIndex, int maxIndex, float cellSize) {
    // The quarter cell undoes the half cell that fullBoardOrigin added.
    return static_cast<int>(static_cast<float>(fullOrigin) +
                            static_cast<float>(kBoardSize - maxIndex - minIndex) * cellSize * 0.5f -
                            cellSize * 0.25f);
}

std::optional<CellBounds> playingCellBounds(const BoardGrid<int>& layoutCodes) {
    std::optional<CellBounds> bounds;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (layoutCodes[x][y] < 2) continue;
            if (!bounds) bounds = CellBounds{x, x, y, y};
            bounds->minX = std::min(bounds->minX, x);
            bounds->maxX = std::max(bounds->maxX, x);
            bounds->minY = std::min(bounds->minY, y);
            bounds->maxY = std::max(bounds->maxY, y);
        }
    }
    return bounds;
}
