// DoGameWin: the won level saves its final stars and score and shows the win dialog.
#include "board/game_scene.h"
#include "flow/board_dialog.h"
#include "flow/dialog_state.h"
#include "flow/win_save.h"
#include "host/tarn_ad_sdk.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"

namespace {

// A won level never shows its bar at half or less.
constexpr float kLowestWonPercent = 50;
constexpr float kRaisedWonPercent = 52;

} // namespace

void GameScene::DoGameWin() {
    saveWonAttempt(*this);
    px::sound().playEffect("sound/win.mp3");
    blPause = true;
    const float percent = ScorePercent();
    progressBar->setPercentage(percent <= kLowestWonPercent ? kRaisedWonPercent : percent);
    TarnAdSDK::onShowWinDlgAd0();
    openBoardDialog(*this, level_end_screens::winDialog(), "the win dialog");
    showDimmer(true);
}
