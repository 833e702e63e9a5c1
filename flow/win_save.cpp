// Saving a won attempt: once when the goals are met, again with the final score when the bonus ends.
#include "flow/win_save.h"

#include "board/game_scene.h"
#include "launch/progress/settings_keys.h"

void saveWonAttempt(const GameScene& scene) {
    saved::saveAttempt(scene.level, scene.stars, scene.score);
    saved::saveWin(scene.level, scene.stars);
    saved::updateBestScore(scene.level);
}
