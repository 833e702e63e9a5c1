// The game-over dialog: the failure counted and reported, the score shown, retry or level select.
#include "screens/game_over.h"

#include <string>

#include "board/game_scene.h"
#include "host/tarn_ad_sdk.h"
#include "launch/progress/settings_keys.h"
#include "platform/widgets/digit_label.h"
#include "screens/node_children.h"

namespace {
constexpr DialogLayout kGameOverLayout{4, "gameOverNode.csb", "gameOverNodeAd.csb", 23};
}

// The failed attempt is counted and reported before the frame is built, so both happen even when
// the node file cannot be read and init returns false.
bool GameOver::init(int wantedAdMode) {
    const int level = saved::currentLevel();
    const int score = saved::lastScore(level);
    saved::countFailedAttempt(level);
    TarnAdSDK::SetUmeng(level, 0);
    if (!initFrame(wantedAdMode, kGameOverLayout)) return false;

    // A missing or differently typed label leaves the score unshown, and the dialog still opens.
    if (auto* label = screens::namedChildAs<px::DigitLabel>(node(), "lbScore"))
        label->setString(std::to_string(score));
    px::Button* retry = addButton("btRetry", [this](px::Ref* sender) { restart(sender); });
    px::Button* close = addButton("btClose", [this](px::Ref* sender) { home(sender); });
    popScale = 1.0f;
    // Both buttons start at scale 0, so each needs its own RunAction to become visible. Close pops
    // in after 0.1 s and retry after 0.3 s.
    RunAction(close, 0.1f);
    RunAction(retry, 0.3f);
    swallowTouches();
    return true;
}

void GameOver::notifyOpened(GameScene& board) {
    board.onGameOverDlgActionOver();
}

void GameOver::restart(px::Ref*) {
    closeAndReplay();
}

void GameOver::home(px::Ref*) {
    closeToLevelSelect();
}
