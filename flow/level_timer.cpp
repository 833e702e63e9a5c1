// The one-second countdown of a timed level, with its warning ticks and the game over at 0.
#include "board/game_scene.h"
#include "flow/collectible_drop.h"
#include "flow/out_of_moves.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"

namespace {

constexpr int kWarnFromSeconds = 9;

} // namespace

void GameScene::update(float) {
    if (blPause || moveMode || movesLeft < 1 || levelOver) return;
    --movesLeft;
    countMaoSecond(*this);
    if (movesLeft >= 1 && movesLeft <= kWarnFromSeconds) px::sound().playEffect("sound/timejishi.ogg");
    if (movesLeft == 0) {
        px::sound().stopAllEffects();
        px::sound().playEffect("sound/timeover3.mp3");
    }
    ShowMovesLeft();
    // A link being drawn or a board still moving ends the level when it settles instead.
    if (movesLeft == 0 && selFruits.empty()) endIfOutOfMoves(*this, "game over update!!");
}
