// The step that runs once the board has settled after a move: goals, post-win payouts, tutorial hint.
#pragma once

class GameScene;

void runEndOfMove(GameScene& scene);
