// MenuScene: the title screen with play, rate, more games, the music and sound switches and their animations.
#pragma once

#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"

class MenuScene : public px::Layer {
  public:
    // A new scene holding one MenuScene; null when the set-up fails.
    static px::Scene* createScene();
    static MenuScene* create() { return px::make<MenuScene>(); }

    // Fails, logged, when "menuLayer.csb" cannot be loaded.
    bool init() override;

    void menuPlayCallback(px::Ref* sender);
    void menuRateCallback(px::Ref* sender);
    void menuMoreCallback(px::Ref* sender);
    void menuIconCallback(px::Ref* sender);
    // The names are crossed with what they switch: this one is the background-music switch...
    void menuSoundCallback(px::Ref* sender);
    // ...and this one the sound-effects switch.
    void menuMusicCallback(px::Ref* sender);
    void onKeyReleased(int keyCode);
    void RunEyeDongHua();

    // Non-owning: children of the node file, which this layer holds.
    px::Node* titleNode = nullptr;
    px::Sprite* girlSprite = nullptr;
    px::Button* musicOnButton = nullptr;
    px::Button* musicOffButton = nullptr;
    px::Button* soundOnButton = nullptr;
    px::Button* soundOffButton = nullptr;

  private:
    void wireButtons(px::Node* root);
    void wireSwitches(px::Node* root);
    void showSwitches();
    void offerHostExtras(px::Node* root);
    void startMusic();
    void runPlayBreathing(px::Node* play);
};
