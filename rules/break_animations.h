// The break animation of one hit on an obstacle, from its kind's row.
#pragma once

#include "board/obstacle_kinds.h"

class GameScene;

// At (x, y) on the board; nothing for a look without a picture. None of them holds up the refill.
void runBreakAnimation(GameScene& scene, const BreakLook& look, int x, int y);
