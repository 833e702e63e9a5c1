// What a player sees of a board at rest: the pieces, the obstacles, the goal counters, the moves or time.
#pragma once

#include <vector>

#include "board/board_geometry.h"

class GameScene;

namespace autoplay {

struct CellView {
    bool exists = false;        // part of the board's shape
    int type = 0;               // the piece's FruitType, 0 for none
    bool linkable = false;      // a fruit the finger can take: shown, free, not dimmed by a tutorial hint
    bool colourBooster = false; // joins a link of any kind but cannot start one
    bool locked = false;        // under ice, or mud
    int land = 0;               // hits left of the land tile in the cell (under ice too)
    int ice = 0;                // hits left of the ice over the piece
};

struct GoalView {
    int type = 0; // the counter's FruitType: a fruit kind, 17 collectibles, 18 land, 19 ice, 20 mud
    int left = 0; // pieces or obstacles still to go
};

struct BoardView {
    BoardGrid<CellView> cells{};
    std::vector<GoalView> goals; // open goal counters only
    int targetScore = 0;         // 0 without a score goal
    int score = 0;
    int movesLeft = 0; // or seconds
    bool timed = false;
    bool tutorialHint = false; // the hand shows the only link the board takes

    const CellView& at(int col, int row) const { return cells[col][row]; }
    bool goalOpen(int type) const;
};

BoardView viewOf(const GameScene& board);

} // namespace autoplay
