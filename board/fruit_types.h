// The kinds of pieces, blocks and goals, and the boosters a piece can carry.
#pragma once

#include <cstdint>

// Plain enumerations: the board code stores them in integer grids and compares them with layout codes.
enum FruitType : int32_t {
    FruitTypeNone = 0,
    FruitTypeFirstFruit = 1, // fruits 1 to 8
    FruitTypeLastFruit = 8,
    FruitTypeFirstDot = 9, // dots 9 to 15
    FruitTypeLastDot = 15,
    FruitTypePlaceholder = 16, // invisible, never moves, never touched
    FruitTypeMao = 17,         // the collectible brought to the bottom
    FruitTypeLand = 18,        // a block, never a piece
    FruitTypeIce = 19,         // a block, never a piece
    FruitTypeNiKuan = 20,      // mud: a piece that never moves
};

// What each kind looks like and does: board/booster_kinds.h.
enum FruitDaoJu : int32_t {
    DaoJuNone = 0,
    DaoJuHeng = 1,    // clears a row
    DaoJuShu = 2,     // clears a column
    DaoJuHengShu = 3, // row-and-column picture; nothing awards it
    DaoJuZhouWei = 4, // clears the 8 surrounding cells
    DaoJuTongSe = 5,  // clears every piece of one kind
};

// Goal types run 0 (score) to 20: the score, then the piece and block types they count. The level
// generator (tools/levels/generate_levels.py) reads the goal types from this file.
inline constexpr int kGoalTypeScore = 0;
inline constexpr int kGoalTypeCount = 21;
