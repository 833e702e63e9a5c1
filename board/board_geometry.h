// The board's size and cell codes, the z-orders of everything drawn on it, the design size and piece
// pictures.
#pragma once

#include <array>
#include <string>

#include "board/fruit_types.h"
#include "platform/core/geometry.h"

// Columns and rows of every board; a level uses a shape inside it.
inline constexpr int kBoardSize = 9;

// Grids are indexed [column][row], row 0 at the bottom.
template <class T> using BoardGrid = std::array<std::array<T, kBoardSize>, kBoardSize>;

inline constexpr bool onBoard(int col, int row) {
    return col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize;
}

// A cell, or the step from one cell to another.
struct BoardCell {
    int col = 0;
    int row = 0;
};

// The eight neighbours of a cell, diagonals included: where a link may step next, what an area booster
// sweeps and where the move check looks. Left first, then clockwise; the searches keep this order.
inline constexpr std::array<BoardCell, 8> kNeighbourSteps = {
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

inline constexpr bool areNeighbourCells(int colA, int rowA, int colB, int rowB) {
    const int dc = colA > colB ? colA - colB : colB - colA;
    const int dr = rowA > rowB ? rowA - rowB : rowB - rowA;
    return dc <= 1 && dr <= 1 && (dc != 0 || dr != 0);
}

// cellKinds codes besides the piece types 1 to 15 and 17.
inline constexpr int kCellNone = -1;  // outside the board shape
inline constexpr int kCellEmpty = 0;  // piece removed, not yet refilled
inline constexpr int kCellFixed = 16; // placeholder, locked piece or mud: never falls, never touched

// The screen the layouts are made for, before it is fitted to the frame's aspect ratio.
inline constexpr px::Size kDesignSize = px::kPortraitSize;

// Z-orders in boardLayer unless marked "scene" (children of the board scene itself). Equal values are
// drawn in the order they were added.
enum BoardZ : int {
    kRingZ = 7,            // scene: win-bonus rings
    kCellBackgroundZ = 11, // the dark square under each playing cell
    kBannerZ = 11,         // scene: tutorial banner
    kFloorZ = 12,          // land tiles
    kPieceZ = 15,
    kIceZ = 16,
    kDimOverlayZ = 16, // the shade over pieces that cannot join the link
    kBeamZ = 16,
    kAreaAwardZ = 17,
    kLineZ = 18,
    kRaisedPieceZ = 20, // linked or hinted pieces, above the shade
    kLineAwardZ = 20,
    kPreviewZ = 21,
    kHandZ = 21, // tutorial hand
    kBreakZ = 25,
    kClearZ = 26,
    kFlyZ = 26, // collectibles flying to their counter
    kFlyScoreZ = 30,
    kParticleZ = 59,
    kDialogZ = 100, // scene: dialogs, above everything of the board
};

// The sprite frame of a piece, block or goal type ("fruit3.png", "dot9.png", "land1.png"); "" for none.
std::string typePictureName(FruitType type);
