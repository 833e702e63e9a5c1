// The board scene's side of its dialogs: opening the pause dialog, the back key, and the call-backs
// through which the dialogs report that they opened or closed.
#include "board/game_scene.h"
#include "host/tarn_ad_sdk.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "platform/input/event_listener.h"
#include "screens/button_sound.h"
#include "screens/pause_layer.h"

void GameScene::menuPauseCallback(px::Ref*) {
    if (blPause || levelOver || busyCount > 0 || !selFruits.empty()) return;
    blPause = true;
    screens::playButtonSound();
    if (spdlgbk) spdlgbk->setVisible(true);
    TarnAdSDK::onShowPauseDlgAd0();
    PauseLayer* dialog = PauseLayer::create(1);
    if (!dialog) {
        // Without its dialog the board must not stay blocked behind the dimmer.
        blPause = false;
        if (spdlgbk) spdlgbk->setVisible(false);
        return;
    }
    addChild(dialog, kDialogZ);
}

// Once the pause dialog is fully open the engine is paused and its buttons are the only way out.
void GameScene::onKeyReleased(int keyCode) {
    if (keyCode == px::kKeyBack && !px::director().isPaused()) menuPauseCallback(nullptr);
}

void GameScene::onTouchResume() {
    blPause = false;
    if (spdlgbk) spdlgbk->setVisible(false);
    px::sound().stopAllEffects();
    px::director().resume();
    TarnAdSDK::HideNAtiveAd();
}

void GameScene::onDlgActionOver() {
    if (saved::takeBackToMenuFlag()) return;
    TarnAdSDK::onShowPauseDlgAd1();
}

void GameScene::onWinDlgActionOver() {
    TarnAdSDK::onShowWinDlgAd1();
}

void GameScene::onGameOverDlgActionOver() {
    TarnAdSDK::onShowFailDlgAd1();
}
