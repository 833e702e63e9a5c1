// The main menu's set-up: the node file, its buttons, the switches, the host's extras and the music.
#include "screens/menu_scene.h"

#include "host/my_class.h"
#include "host/tarn_ad_sdk.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "platform/input/event_dispatcher.h"
#include "platform/nodefile/node_file.h"
#include "platform/scene/sprite.h"
#include "screens/button_sound.h"
#include "screens/node_children.h"
#include "screens/scene_holding.h"
#include "screens/title_wobble.h"

namespace {

constexpr const char* kMenuMusic = "sound/mainmusic.mp3";
// The host's icon ad is drawn a little smaller than the hidden button it covers.
constexpr float kIconAdScale = 0.65f;

} // namespace

px::Scene* MenuScene::createScene() {
    return screens::sceneHolding<MenuScene>();
}

// The order matters: wireButtons and wireSwitches fill the member pointers that the title wobble,
// showSwitches and the animations use afterwards. A child missing from the node file leaves its
// pointer null, and only a missing file makes init fail.
bool MenuScene::init() {
    if (!Layer::init()) return false;
    px::Node* root = px::loadNodeFile("menuLayer.csb");
    if (!root) return false;
    // The size is set before the layout, so that the children are arranged for the visible size
    // rather than the size stored in the file.
    root->setContentSize(px::director().getVisibleSize());
    px::layoutNodeFile(root);
    // The background is drawn for the design size; it covers any other visible size.
    if (auto* background = dynamic_cast<px::Sprite*>(root->findChild("background")))
        MyClass::ScaleSprite(background);
    addChild(root);

    wireButtons(root);
    // Both volumes are applied before startMusic, so a player who switched the music off does not
    // hear its first moments.
    px::sound().setBackgroundMusicVolume(saved::backgroundMusicVolume());
    px::sound().setEffectsVolume(saved::soundEffectsVolume());
    wireSwitches(root);
    screens::runTitleWobble(titleNode);
    showSwitches();
    offerHostExtras(root);
    startMusic();

    px::KeyListener* keys = px::KeyListener::create();
    keys->onKeyReleased = [this](int keyCode) { onKeyReleased(keyCode); };
    px::events().addEventListenerWithSceneGraphPriority(keys, this);

    runPlayBreathing(screens::namedChild(root, "btPlay"));
    RunEyeDongHua();
    return true;
}

// Looks up the title and the girl and connects the buttons. "More" and the icon button start
// hidden: offerHostExtras may show the first, while the second only marks where the host draws its
// icon.
void MenuScene::wireButtons(px::Node* root) {
    titleNode = screens::namedChild(root, "title");
    screens::wireButton(root, "btPlay", [this](px::Ref* sender) { menuPlayCallback(sender); });
    screens::wireButton(root, "btRate", [this](px::Ref* sender) { menuRateCallback(sender); });
    if (px::Button* more = screens::wireButton(root, "btMore", [this](px::Ref* s) { menuMoreCallback(s); })) {
        more->setVisible(false);
        // The badge starts hidden on its own, so showing the button later does not bring it along.
        screens::showChild(more, "number", false);
    }
    if (px::Button* icon = screens::wireButton(root, "btIcon", [this](px::Ref* s) { menuIconCallback(s); }))
        icon->setVisible(false);
    girlSprite = screens::namedChildAs<px::Sprite>(root, "spGirl");
}

// Both pictures of a switch share one handler, which flips the saved state, so it does not matter
// which of the two was pressed. All four start hidden until showSwitches picks one of each pair.
void MenuScene::wireSwitches(px::Node* root) {
    auto music = [this](px::Ref* sender) { menuSoundCallback(sender); };
    auto effects = [this](px::Ref* sender) { menuMusicCallback(sender); };
    musicOnButton = screens::wireButton(root, "btMusicOn", music);
    musicOffButton = screens::wireButton(root, "btMusicOff", music);
    soundOnButton = screens::wireButton(root, "btSoundOn", effects);
    soundOffButton = screens::wireButton(root, "btSoundOff", effects);
    for (px::Button* button : {musicOnButton, musicOffButton, soundOnButton, soundOffButton})
        if (button) button->setVisible(false);
}

// Shows the picture that matches each saved setting and applies the volumes again, so what is seen
// and what is heard agree.
void MenuScene::showSwitches() {
    const bool music = saved::backgroundMusicOn();
    if (musicOnButton) musicOnButton->setVisible(music);
    if (musicOffButton) musicOffButton->setVisible(!music);
    px::sound().setBackgroundMusicVolume(saved::backgroundMusicVolume());
    const bool effects = saved::soundEffectsOn();
    if (soundOnButton) soundOnButton->setVisible(effects);
    if (soundOffButton) soundOffButton->setVisible(!effects);
    px::sound().setEffectsVolume(saved::soundEffectsVolume());
}

// Gives the host the place and size for its icon, and shows the "more" button if the host offers
// it.
void MenuScene::offerHostExtras(px::Node* root) {
    px::Vec2 iconAt;
    px::Size iconSize;
    if (px::Node* icon = screens::namedChild(root, "btIcon")) {
        iconSize = icon->getContentSize();
        // The button's position is relative to its parent, so it is the parent that converts it to
        // world coordinates.
        iconAt = icon->getParent()->convertToWorldSpace(icon->getPosition());
    }
    // Any answer other than 1 leaves the button hidden, as wireButtons set it.
    if (TarnAdSDK::canMoreTui() == 1) {
        if (px::Node* more = screens::namedChild(root, "btMore")) {
            more->setVisible(true);
            if (saved::moreGamesBadgeDue(MyClass::getLocationTime()))
                screens::showChild(more, "number", true);
        }
    }
    // The host is asked even when the node file has no "btIcon". A button 100 wide gives an icon
    // 65 wide.
    TarnAdSDK::ShowIcon(iconAt.x, iconAt.y, iconSize.width * kIconAdScale, iconSize.height * kIconAdScale);
}

// The track and the click sound are loaded ahead of use, so the first press does not wait for its
// file.
void MenuScene::startMusic() {
    px::SoundPlayer& sound = px::sound();
    sound.preloadBackgroundMusic(kMenuMusic);
    sound.preloadEffect(screens::kButtonSound);
    // Coming back from the level select the music goes on where it was.
    if (!sound.isBackgroundMusicPlaying()) sound.playBackgroundMusic(kMenuMusic, true);
}
