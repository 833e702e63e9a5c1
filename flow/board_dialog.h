// Opening a dialog over the board, or, when its node file could not be built, leaving for the level select.
#pragma once

#include "platform/scene/scene.h"

class GameScene;

// The dialog at the dialogs' z-order; a null dialog (`what` names it in the one log line) must not leave
// the board dimmed and blocked, so the game goes on to the level select. What the level end saved stays.
void openBoardDialog(GameScene& board, px::Layer* dialog, const char* what);

// What the level end asks of the screens above it. Declared here and defined in screens/, so that the
// level end opens dialogs without including a screen.
namespace level_end_screens {

px::Layer* videoOffer();
px::Layer* gameOverDialog();
px::Layer* winDialog();
void showLevelSelect();

} // namespace level_end_screens
