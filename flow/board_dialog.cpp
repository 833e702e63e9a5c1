// A board dialog that could not be built sends the player on to the level select instead of a dead board.
#include "flow/board_dialog.h"

#include "board/game_scene.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"

void openBoardDialog(GameScene& board, px::Layer* dialog, const char* what) {
    if (dialog) {
        board.addChild(dialog, kDialogZ);
        return;
    }
    px::log("%s could not be built; going on to the level select", what);
    px::director().resume();
    level_end_screens::showLevelSelect();
}
