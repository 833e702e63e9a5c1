// TestWin: on a settled board, the goals end the level as won; otherwise the board must offer a link,
// and a level out of moves or seconds is lost.
#include <algorithm>

#include "board/game_scene.h"
#include "flow/dialog_state.h"
#include "platform/core/log.h"

void GameScene::TestWin() {
    const bool counters =
        std::all_of(muBiaoVec.begin(), muBiaoVec.end(), [](const FruitMuBiao* c) { return c->IsWin(); });
    const bool met = counters && (targetScore <= 0 || score >= targetScore);
    if (met)
        levelOver = true;
    else
        TestHaveLink();
    if (movesLeft > 0 || levelOver) return;
    // A shuffle still running or an open dialog: the next release ends the level instead.
    if (dialogOpen() || busyCount != 0) return;
    px::log("Game Over TestWin!!");
    DoGameOver();
}
