// The win dialog: the best score kept, the result reported, stars and score shown, next or level select.
#include "screens/win_layer.h"

#include <string>

#include "board/game_scene.h"
#include "host/tarn_ad_sdk.h"
#include "launch/progress/settings_keys.h"
#include "platform/widgets/digit_label.h"
#include "screens/node_children.h"
#include "screens/show_scene.h"

namespace {
constexpr DialogLayout kWinLayout{3, "winNode.csb", "winNodeAd.csb", 23};
}

// The best-score update and the win report run before the frame is built, so both still happen
// when initFrame fails and init returns false.
bool WinLayer::init(int wantedAdMode) {
    const int level = saved::currentLevel();
    const int score = saved::lastScore(level);
    const int stars = saved::lastStars(level);
    saved::updateBestScore(level);
    TarnAdSDK::SetUmeng(level, 1);
    if (!initFrame(wantedAdMode, kWinLayout)) return false;

    showStars(stars);
    if (auto* label = screens::namedChildAs<px::DigitLabel>(node(), "lbScore"))
        label->setString(std::to_string(score));
    px::Button* nextButton = addButton("btNext", [this](px::Ref* sender) { next(sender); });
    px::Button* menuButton = addButton("btMenu", [this](px::Ref* sender) { home(sender); });
    // next() adds 1 without testing a limit, so on the last level its button is hidden here and
    // the menu button moves to x 0.
    if (level == kLastLevel) {
        if (nextButton) nextButton->setVisible(false);
        if (menuButton) menuButton->setPositionX(0);
    }
    popScale = 1.0f;
    RunAction(menuButton, 0.1f);
    RunAction(nextButton, 0.5f);
    swallowTouches();
    return true;
}

void WinLayer::showStars(int stars) {
    const char* const names[] = {"star1", "star2", "star3"};
    // Two stars show star1 and star2 and hide star3; 0 hides all three.
    for (int i = 0; i < 3; ++i)
        screens::showChild(node(), names[i], i < stars);
}

void WinLayer::notifyOpened(GameScene& board) {
    board.onWinDlgActionOver();
}

void WinLayer::next(px::Ref*) {
    closeDialog();
    // The new level must be saved before the loading screen is shown, because that screen stands
    // before whatever level is saved: after level 7 this stores 8, and 8 is loaded.
    saved::setCurrentLevel(saved::currentLevel() + 1);
    screens::showLevelLoading();
}

void WinLayer::home(px::Ref*) {
    closeToLevelSelect();
}
