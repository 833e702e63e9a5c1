// The board scene's own touch handlers: the finger count, the release of a link and the first start of
// a timed level's clock.
#include "board/game_scene.h"

bool GameScene::onTouch(px::Touch*) {
    if (blPause) return true;
    ++touchCount;
    if (!moveMode && !isScheduled(kTimerKey))
        schedule(
            kTimerKey, [this](float dt) { update(dt); }, 1.0f);
    return true;
}

void GameScene::onMove(px::Touch*) {}

void GameScene::onEnd(px::Touch*) {
    // A finger lifted while paused still leaves the board, or the count would stay up and no later
    // release would reach the link.
    touchCount = touchCount > 0 ? touchCount - 1 : 0;
    if (blPause || touchCount > 0) return;
    // Play input stops with the goals met; the post-win bonus releases its own links.
    if (levelOver) return;
    RemoveSelFruit();
}
