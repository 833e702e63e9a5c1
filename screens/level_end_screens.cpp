// The screens behind the level end's dialogs: the continue offer, game over, win and the level select.
#include "flow/board_dialog.h"
#include "screens/game_over.h"
#include "screens/level_scene.h"
#include "screens/play_video_layer.h"
#include "screens/show_scene.h"
#include "screens/win_layer.h"

namespace level_end_screens {

px::Layer* videoOffer() {
    return PlayVideoLayer::create();
}

px::Layer* gameOverDialog() {
    return GameOver::create(1);
}

px::Layer* winDialog() {
    return WinLayer::create(1);
}

void showLevelSelect() {
    screens::showScene(LevelScene::createScene());
}

} // namespace level_end_screens
