// Which frame pictures follow the outline of the playing cells, and where they go.
#pragma once

#include <string>
#include <vector>

#include "board/game_scene.h"
#include "platform/core/geometry.h"

struct FramePiece {
    std::string image;
    px::Vec2 position;  // in boardLayer
    float rotation = 0; // degrees, clockwise
    int z = 0;
};

struct BoardGeometry {
    int originX = 0;
    int originY = 0;
    float cellWidth = 60;
    float cellHeight = 60;
};

// playing[c][r]: the cell holds a visible piece. Cells are walked column by column, bottom row first.
std::vector<FramePiece> boardFramePieces(const BoardGrid<bool>& playing, const BoardGeometry& geometry);
