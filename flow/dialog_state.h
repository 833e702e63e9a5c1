// The dimmer behind the board's dialogs: while it shows, a dialog is open and no level end is started.
#pragma once

#include "board/game_scene.h"

inline bool dialogOpen() {
    return GameScene::spdlgbk && GameScene::spdlgbk->isVisible();
}

inline void showDimmer(bool shown) {
    if (GameScene::spdlgbk) GameScene::spdlgbk->setVisible(shown);
}
