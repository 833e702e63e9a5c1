// The lost level: the attempt is saved, then the continue-by-video offer or the game-over dialog.
#include "board/game_scene.h"
#include "flow/board_dialog.h"
#include "flow/dialog_state.h"
#include "host/tarn_ad_sdk.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"

namespace {

constexpr int kFailuresPerOffer = 3;
constexpr int kVideoMoves = 5;
constexpr int kVideoSeconds = 10;

} // namespace

void GameScene::DoGameOver() {
    // Saving comes before either dialog opens, so the attempt is kept whatever the player chooses
    // next.
    saved::saveAttempt(level, stars, score);
    blPause = true;
    showDimmer(true);
    if (IsShowVideo()) {
        openBoardDialog(*this, level_end_screens::videoOffer(), "the video offer");
        return;
    }
    onShowGameOver(0);
}

// Not a pure test: a true answer also sets blVideo, which turns down further offers while it stays
// set.
bool GameScene::IsShowVideo() {
    const int failures = saved::videoOfferFailures();
    const bool videoReady = TarnAdSDK::canPlayVideo() != 0;
    // The loss now being handled is not in the stored count yet, hence the + 1: a count of 2 gives
    // 3 % 3 = 0 and allows the offer, while 0 or 1 does not.
    if ((failures + 1) % kFailuresPerOffer != 0 || !videoReady || blVideo) return false;
    blVideo = true;
    return true;
}

// An ok of 1 or more resumes play with extra moves or seconds; 0, as DoGameOver passes, ends the
// level.
void GameScene::onShowGameOver(int ok) {
    if (ok >= 1) {
        movesLeft += moveMode ? kVideoMoves : kVideoSeconds;
        blPause = false;
        showDimmer(false);
        ShowMovesLeft();
        return;
    }
    // Reached only when play does not resume, so a loss that the video continues is not counted
    // here.
    saved::countVideoOfferFailure();
    showDimmer(true);
    px::sound().playEffect("sound/gameover.mp3");
    TarnAdSDK::onShowFailDlgAd0();
    openBoardDialog(*this, level_end_screens::gameOverDialog(), "the game-over dialog");
}
