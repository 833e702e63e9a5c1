// The end-of-move step: the goal test, then the post-win boosters and payouts or the win itself.
#include "flow/end_of_move.h"

#include "board/game_scene.h"

namespace {

constexpr int kSecondHintMovesLeft = 19;

} // namespace

void runEndOfMove(GameScene& scene) {
    bool justWon = false;
    if (!scene.levelOver) {
        scene.TestWin();
        justWon = scene.levelOver;
    }
    // The boosters left on the board go off first; their clear leads back here.
    if (justWon && scene.WinHouFengKuang()) return;
    if (scene.levelOver) {
        if (scene.movesLeft < 1)
            scene.DoGameWin();
        else
            scene.RunWinBonus();
    }
    if (scene.level == 1 && scene.movesLeft == kSecondHintMovesLeft) scene.RunHelpDongHua2();
}
