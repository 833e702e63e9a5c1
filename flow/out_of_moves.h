// The game-over test of a board at rest: moves or seconds used up, goals open, no dialog, nothing moving.
#pragma once

class GameScene;

// Runs the game over, after `logLine`, when the level is exhausted and the board at rest. True when it ran.
bool endIfOutOfMoves(GameScene& scene, const char* logLine);
