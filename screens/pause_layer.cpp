// The pause dialog: its level caption, its buttons and the engine pause while it is open.
#include "screens/pause_layer.h"

#include <string>

#include "board/game_scene.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/widgets/digit_label.h"
#include "screens/node_children.h"

namespace {

constexpr DialogLayout kPauseLayout{2, "pauseNode.csb", "pauseNodeAd.csb", 40};
constexpr float kAdPopScale = 0.78f;
constexpr float kCaptionGap = 8;

} // namespace

bool PauseLayer::init(int wantedAdMode) {
    // Set before the buttons start to pop in, because afterPopIn reads it to decide whether to
    // pause.
    pauseEngine = true;
    if (!initFrame(wantedAdMode, kPauseLayout)) return false;
    showLevelCaption();
    px::Button* resume = addButton("btResume", [this](px::Ref* sender) { jixu(sender); });
    px::Button* again = addButton("btRestart", [this](px::Ref* sender) { restart(sender); });
    px::Button* menu = addButton("btMenu", [this](px::Ref* sender) { home(sender); });
    // The node file also holds sound and music switches; this dialog gives them no handlers, so
    // they are hidden.
    for (const char* name : {"btSoundOn", "btSoundOff", "btMusicOn", "btMusicOff"})
        screens::showChild(node(), name, false);
    // Read from adMode after initFrame has made the ad decision, not from the wanted mode, so the
    // scale fits the node file in use.
    popScale = adMode == 1 ? kAdPopScale : 1.0f;
    RunAction(resume, 0.1f);
    RunAction(again, 0.2f);
    RunAction(menu, 0.3f);
    swallowTouches();
    return true;
}

// The word and the number are centred together around x = 0.
void PauseLayer::showLevelCaption() {
    px::Node* word = screens::namedChild(node(), "pauselevel_2");
    auto* number = screens::namedChildAs<px::DigitLabel>(node(), "lbLev");
    if (!word || !number) return;
    // The text is set before the widths are measured, since the number's width depends on its
    // digits.
    number->setString(std::to_string(saved::currentLevel()));
    const float w1 = word->getContentSize().width;
    const float w2 = number->getContentSize().width;
    // With w1 = 100 and w2 = 40, half is 148 / 2 = 74. The word is placed at -74 + 50 + 2 = -22
    // and the number at -74 + 100 + 8 + 2 + 20 = 56, which leaves the gap of 8 between them.
    const int half = static_cast<int>(w1 + kCaptionGap + w2) / 2;
    word->setPositionX(static_cast<float>(-half) + w1 / 2 + 2);
    number->setPositionX(static_cast<float>(-half) + w1 + kCaptionGap + 2 + w2 / 2);
}

void PauseLayer::notifyOpened(GameScene& board) {
    board.onDlgActionOver();
}

// The pause waits for the pop-in because the buttons' actions need a running engine.
void PauseLayer::afterPopIn() {
    if (pauseEngine) px::director().pause();
}

// The flag is cleared first, so a pop-in that ends after the closing has begun cannot pause the
// engine again.
void PauseLayer::beforeClose() {
    pauseEngine = false;
    px::director().resume();
}

void PauseLayer::jixu(px::Ref*) {
    closeDialog();
}

void PauseLayer::restart(px::Ref*) {
    closeAndReplay();
}

void PauseLayer::home(px::Ref*) {
    closeToLevelSelect();
}
