// DialogFrame: what the pause, win and game-over dialogs share: node file with or without a native ad,
// the buttons' pop-in, the swallowing of touches and the closing steps.
#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/input/event_listener.h"
#include "platform/scene/scene.h"
#include "platform/widgets/button.h"

class GameScene;

// What tells one frame dialog from another.
struct DialogLayout {
    int adPlace;           // the host's native-ad place
    const char* plainFile; // node file without room for an ad
    const char* adFile;    // node file with the "adkuang" frame
    float raise;           // the node sits at (W / 2, H / 2 + raise)
};

class DialogFrame : public px::ColorLayer {
  public:
    // Pop-in of one button after `delay`; RunActionOver ends it.
    void RunAction(px::Node* node, float delay);
    void RunActionOver(px::Node* node, bool unused);

    void onEnter() override;

    int adMode = 1;
    px::Size size;
    int actionCount = 0;
    bool notified = false;
    px::RefPtr<px::TouchListener> touchListener;

  protected:
    // The common set-up: the ad decision, the node file placed and laid out, the measuring banner and
    // the native-ad request. False (logged by the loader) when the node file cannot be read.
    bool initFrame(int wantedAdMode, const DialogLayout& layout);
    // The dialog claims every touch from here on; call it last in the set-up.
    void swallowTouches();
    px::Node* node() const { return node_; }
    // A button of the node file with its handler, at scale 0 until it pops in.
    px::Button* addButton(const std::string& name, px::Button::ClickListener handler);
    // The closing steps every button starts with; the dialog lives on until the end of the frame.
    void closeDialog();
    // Closing continuations shared by several buttons.
    void closeAndReplay();
    void closeToLevelSelect();

    // The board scene's call-back for "the dialog has popped in".
    virtual void notifyOpened(GameScene& board) = 0;
    virtual void afterPopIn() {}
    virtual void beforeClose() {}

    float popScale = 1; // the base scale buttons pop in to

  private:
    void requestNativeAd(int place, float bannerHeight);

    px::Node* node_ = nullptr; // non-owning: a child of this layer
};
