// TestWin: on a settled board, the goals end the level as won; otherwise the board must offer a link,
// and a level out of moves or seconds is lost.
#include <algorithm>

#include "board/game_scene.h"
#include "flow/out_of_moves.h"
#include "flow/win_save.h"

void GameScene::TestWin() {
    const bool counters =
        std::all_of(muBiaoVec.begin(), muBiaoVec.end(), [](const FruitMuBiao* c) { return c->IsWin(); });
    const bool met = counters && (targetScore <= 0 || score >= targetScore);
    if (met) {
        levelOver = true;
        saveWonAttempt(*this);
    } else {
        TestHaveLink();
    }
    // A shuffle started here ends the level when its last move lands.
    endIfOutOfMoves(*this, "Game Over TestWin!!");
}
