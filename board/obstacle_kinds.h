// One row per obstacle kind: where it sits, its pictures and goal counter, what hits it and whether it locks
// its piece, its break animations and the sound of a hit. A new kind is a FruitType value, its layout codes
// and a row here; the code that lays, counts, hits and removes obstacles reads the row.
#pragma once

#include <array>
#include <cstddef>

#include "board/clear_effects.h"
#include "board/fruit_types.h"

// Where an obstacle sits, which says what hits it and what it holds.
enum class ObstacleLayer {
    // A block under the piece (in blocks, or in floorBlocks while a cover lies over it): hit when the piece
    // on it clears.
    Floor,
    // A block over the piece, which it locks: hit when a piece beside it clears or a booster sweeps its
    // prisoner; gone, it frees the prisoner and hands the cell to the floor under it.
    Cover,
    // The piece itself, locked: broken at once by a clear beside it or a sweep, then hidden.
    Piece,
};

// The short animation of one hit, a sprite at the obstacle's place. The sprite starts with `picture`
// numbered 1; it plays frames firstFrame to lastFrame of it, or, when there are none, flies off sideways
// as debris: minDistance + a draw % spread plus half its width, with a jump of heightPerY times its y
// (cut to whole units when wholeHeight).
struct BreakLook {
    const char* picture = nullptr; // none: no animation
    int firstFrame = 0;
    int lastFrame = 0;
    int minDistance = 0;
    int spread = 1;
    float heightPerY = 0;
    bool wholeHeight = false;
};

struct ObstacleKind {
    FruitType type = FruitTypeNone;
    ObstacleLayer layer = ObstacleLayer::Floor;
    const char* blockPicture = ""; // "%d" the hits left; "" for a piece
    // Its goal counter: the icon, at the intro panel's scale and at the top bar's with the count's lift.
    const char* goalPicture = "";
    float panelIconScale = 0.6f;
    float topBarIconScale = 0.65f;
    float topBarLabelLift = 12;
    // A hit: the cell's clearEffect and its sound, and the animation by hits left before it.
    int hitEffect = kNoClearEffect;
    const char* hitSound = nullptr;
    std::array<BreakLook, 3> breaks{};
};

inline constexpr std::array<ObstacleKind, 3> kObstacleKinds = {{
    {.type = FruitTypeLand,
     .layer = ObstacleLayer::Floor,
     .blockPicture = "land%d.png",
     .goalPicture = "land1.png",
     .panelIconScale = 0.5f,
     .topBarIconScale = 0.5f,
     .topBarLabelLift = 14,
     .hitEffect = kLandHit,
     .hitSound = "sound/mubanclear.ogg",
     .breaks = {{{},
                 {.picture = "diban1xiao01.png", .minDistance = 20, .spread = 40, .heightPerY = 0.6f},
                 {.picture = "diban2xiao01.png", .spread = 10, .heightPerY = 0.5f, .wholeHeight = true}}}},
    {.type = FruitTypeIce,
     .layer = ObstacleLayer::Cover,
     .blockPicture = "ice%d.png",
     .goalPicture = "icemubiao.png",
     .topBarIconScale = 0.5f,
     .topBarLabelLift = 14,
     .hitEffect = kIceHit,
     .hitSound = "sound/bingclear.ogg",
     .breaks = {{{},
                 {.picture = "bing1xiao%02d.png", .firstFrame = 3, .lastFrame = 8},
                 {.picture = "bing2xiao%02d.png", .firstFrame = 3, .lastFrame = 9}}}},
    {.type = FruitTypeNiKuan,
     .layer = ObstacleLayer::Piece,
     .goalPicture = "djnikuan.png",
     .topBarIconScale = 0.48f,
     .topBarLabelLift = 15,
     .hitEffect = kMudBroken,
     .hitSound = "sound/mutongclear.ogg",
     .breaks = {{{}, {.picture = "djnikuan%d.png", .firstFrame = 1, .lastFrame = 8}, {}}}},
}};

// The row of an obstacle type; none for a type that is no obstacle.
inline constexpr const ObstacleKind* obstacleKind(int type) {
    for (const ObstacleKind& row : kObstacleKinds)
        if (row.type == type) return &row;
    return nullptr;
}

inline constexpr bool isObstacleOn(int type, ObstacleLayer layer) {
    const ObstacleKind* row = obstacleKind(type);
    return row && row->layer == layer;
}

// The animation of a hit on an obstacle with `hitsLeft` before it; one without a picture for none.
inline constexpr const BreakLook& breakLook(const ObstacleKind& kind, int hitsLeft) {
    const bool known = hitsLeft >= 0 && static_cast<size_t>(hitsLeft) < kind.breaks.size();
    return kind.breaks[known ? static_cast<size_t>(hitsLeft) : 0];
}
