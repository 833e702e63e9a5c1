// The main menu's buttons, its crossed music and sound switches and the back key.
#include "host/my_class.h"
#include "host/tarn_ad_sdk.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/input/event_listener.h"
#include "screens/button_sound.h"
#include "screens/level_scene.h"
#include "screens/menu_scene.h"
#include "screens/node_children.h"
#include "screens/show_scene.h"

namespace {

// Either node may be null when the node file lacks it; the other is still switched.
void showOneOf(px::Node* on, px::Node* off, bool showOn) {
    if (on) on->setVisible(showOn);
    if (off) off->setVisible(!showOn);
}

} // namespace

// The icon shown by offerHostExtras is drawn by the host and is no child of this scene, so
// changing scenes does not remove it; it is hidden here first.
void MenuScene::menuPlayCallback(px::Ref*) {
    screens::playButtonSound();
    TarnAdSDK::HideIcon();
    screens::showScene(LevelScene::createScene());
}

void MenuScene::menuRateCallback(px::Ref*) {
    screens::playButtonSound();
    TarnAdSDK::onRate();
}

void MenuScene::menuMoreCallback(px::Ref* sender) {
    screens::playButtonSound();
    // The badge goes away at once, and the press time is saved because moreGamesBadgeDue decides
    // from saved progress whether the next menu shows it again.
    if (auto* button = dynamic_cast<px::Node*>(sender)) screens::showChild(button, "number", false);
    saved::recordMoreGamesPress(MyClass::getLocationTime());
    TarnAdSDK::ShowMore();
}

void MenuScene::menuIconCallback(px::Ref*) {
    screens::playButtonSound();
}

// The switches make no click: the click would not be heard when it is being switched on.
void MenuScene::menuSoundCallback(px::Ref*) {
    const bool on = !saved::backgroundMusicOn();
    showOneOf(musicOnButton, musicOffButton, on);
    // Saved before the next line, which reads the volume back from the settings.
    saved::setBackgroundMusicOn(on);
    px::sound().setBackgroundMusicVolume(saved::backgroundMusicVolume());
}

void MenuScene::menuMusicCallback(px::Ref*) {
    const bool on = !saved::soundEffectsOn();
    showOneOf(soundOnButton, soundOffButton, on);
    // The same order as for the music: save the switch first, then apply the volume derived from
    // the settings.
    saved::setSoundEffectsOn(on);
    px::sound().setEffectsVolume(saved::soundEffectsVolume());
}

// The back key hands leaving the game to the host; nothing is closed here.
void MenuScene::onKeyReleased(int keyCode) {
    if (keyCode != px::kKeyBack) return;
    px::log("EXIT");
    TarnAdSDK::onExit();
}
