// The codes of the layout table's cells: what each cell of a level starts with. The level generator
// (tools/levels/generate_levels.py) reads the names and values from this file.
#pragma once

#include <array>
#include <cstddef>

#include "board/fruit_types.h"
#include "board/obstacle_kinds.h"

enum LayoutCode : int {
    kLayoutNoCell = 0,      // 0 and below: not part of the board
    kLayoutPlaceholder = 1, // an invisible piece that never moves; no floor
    kLayoutPlain = 2,       // a random fruit
    kLayoutLand1 = 3,       // a random fruit on a land tile of 1 hit
    kLayoutLand2 = 4,       // ... of 2 hits
    kLayoutIce1 = 5,        // a random fruit locked under ice of 1 hit
    kLayoutIce2 = 6,        // ... of 2 hits
    kLayoutLand1Ice1 = 7,   // ice of 1 hit over a land tile of 1 hit
    kLayoutLand2Ice1 = 8,   // ice of 1 hit over a land tile of 2 hits
    kLayoutMud = 9,         // a mud block
    kLayoutCollectible = 10,
    kLayoutLand1Ice2 = 11,  // ice of 2 hits over a land tile of 1 hit
    kLayoutLand2Ice2 = 12,  // ice of 2 hits over a land tile of 2 hits
    kLayoutSecondKind = 13, // the tutorial board's second kind (level 1 only; a random fruit elsewhere)
    kLayoutThirdKind = 14,  // the tutorial board's third kind
};

// What a code lays in its cell: the piece (a random fruit when none), a floor tile under it and a cover
// over it, each with its hits. Codes outside the table lay a random fruit.
struct LayoutContent {
    FruitType piece = FruitTypeNone;
    FruitType floor = FruitTypeNone;
    int floorHits = 0;
    FruitType cover = FruitTypeNone;
    int coverHits = 0;
};

// By code.
inline constexpr std::array<LayoutContent, kLayoutThirdKind + 1> kLayoutContents = {{
    {},                                                                              // NoCell
    {.piece = FruitTypePlaceholder},                                                 // Placeholder
    {},                                                                              // Plain
    {.floor = FruitTypeLand, .floorHits = 1},                                        // Land1
    {.floor = FruitTypeLand, .floorHits = 2},                                        // Land2
    {.cover = FruitTypeIce, .coverHits = 1},                                         // Ice1
    {.cover = FruitTypeIce, .coverHits = 2},                                         // Ice2
    {.floor = FruitTypeLand, .floorHits = 1, .cover = FruitTypeIce, .coverHits = 1}, // Land1Ice1
    {.floor = FruitTypeLand, .floorHits = 2, .cover = FruitTypeIce, .coverHits = 1}, // Land2Ice1
    {.piece = FruitTypeNiKuan},                                                      // Mud
    {.piece = FruitTypeMao},                                                         // Collectible
    {.floor = FruitTypeLand, .floorHits = 1, .cover = FruitTypeIce, .coverHits = 2}, // Land1Ice2
    {.floor = FruitTypeLand, .floorHits = 2, .cover = FruitTypeIce, .coverHits = 2}, // Land2Ice2
    {},                                                                              // SecondKind
    {},                                                                              // ThirdKind
}};

inline constexpr const LayoutContent& layoutContent(int code) {
    const bool known = code >= 0 && static_cast<size_t>(code) < kLayoutContents.size();
    return kLayoutContents[known ? static_cast<size_t>(code) : 0];
}

// Codes whose piece is locked: under a cover, or itself an obstacle.
inline constexpr bool lockedLayoutCode(int code) {
    const LayoutContent& laid = layoutContent(code);
    return laid.coverHits > 0 || isObstacleOn(laid.piece, ObstacleLayer::Piece);
}
