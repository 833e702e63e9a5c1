// The one game-over test that every place where the board comes to rest shares.
#include "flow/out_of_moves.h"

#include "board/game_scene.h"
#include "flow/dialog_state.h"
#include "platform/core/log.h"

bool endIfOutOfMoves(GameScene& scene, const char* logLine) {
    if (scene.movesLeft > 0 || scene.levelOver) return false;
    // A board still moving or an open dialog: the place where it comes to rest makes the test again.
    if (dialogOpen() || scene.busyCount != 0) return false;
    px::log("%s", logLine);
    scene.DoGameOver();
    return true;
}
