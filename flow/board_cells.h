// What the refill and the move check read from a cell: which kinds fall, which pieces may be linked.
#pragma once

#include "board/fruit_mode.h"
#include "board/game_scene.h"

// A cell kind whose piece falls straight down and slides diagonally.
inline bool fallingKind(int kind) {
    return (kind >= FruitTypeFirstFruit && kind <= 14) || kind == FruitTypeMao;
}

// A piece that counts for the move check and takes part in a reshuffle.
inline bool freePiece(const FruitMode* piece) {
    return piece && piece->getType() >= FruitTypeFirstFruit && piece->getType() <= FruitTypeLastDot &&
           !piece->locked;
}

// The kind of a new piece, drawn like every board draw; none when the level has no kinds.
inline FruitType drawFruitKind(GameScene& scene) {
    const int draw = scene.rng.next();
    if (scene.fruitKinds.empty() || scene.fruitKindCount < 1) return FruitTypeNone;
    const size_t choice = static_cast<size_t>(draw % scene.fruitKindCount) % scene.fruitKinds.size();
    return static_cast<FruitType>(scene.fruitKinds[choice]);
}
