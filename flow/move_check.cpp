// TestHaveLink: the board at rest must offer a link; otherwise its free pieces are shuffled, and a board
// that shuffling cannot mend gets a link by recolouring or, when none can ever exist, is left as it is.
#include "board/game_scene.h"
#include "flow/move_search.h"
#include "platform/core/log.h"

namespace {

// Shuffles in a row that may come up without a link before two pieces are recoloured into one.
constexpr int kMaxShuffles = 5;

} // namespace

void GameScene::TestHaveLink() {
    if (hasPossibleLink(*this)) {
        px::log("OK");
        shuffleCount = 0;
        return;
    }
    if (!canHoldLink(*this)) {
        // No piece has two free neighbours: no arrangement can help, and shuffling would never end.
        px::log("no link can be made on this board; it is not shuffled");
        shuffleCount = 0;
        return;
    }
    if (shuffleCount >= kMaxShuffles) {
        recolourIntoLink(*this);
        px::log("no link after %d shuffles; two pieces recoloured into one", kMaxShuffles);
        shuffleCount = 0;
        return;
    }
    ++shuffleCount;
    ChongXinBuJu();
}
