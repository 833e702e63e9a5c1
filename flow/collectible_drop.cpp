// The drop timer of collectibles and the rule for the cell a due collectible may enter.
#include "flow/collectible_drop.h"

#include "board/game_scene.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"

namespace {

constexpr int kSecondsPerDrop = 30;

// A placeholder or an empty fixed cell under the entry would hold the collectible up for good.
bool blockedBelow(const GameScene& scene, int col, int row) {
    for (int r = 1; r <= row; ++r) {
        const FruitMode* piece = scene.pieces[col][r];
        if (scene.cellKinds[col][r] == kCellFixed && (!piece || piece->getType() == FruitTypePlaceholder))
            return true;
    }
    return false;
}

bool supportedBelow(const GameScene& scene, int col, int row) {
    for (int r = 1; r <= row; ++r)
        if (scene.cellKinds[col][r] >= 1) return true;
    return false;
}

} // namespace

void countMaoSecond(GameScene& scene) {
    if (scene.maoTimer++ >= kSecondsPerDrop - 1) {
        scene.maoDue = true;
        scene.maoTimer = 0;
    }
}

bool takeDueCollectible(GameScene& scene, int col, int row) {
    if (!scene.maoDue || scene.maoCreated >= scene.maoGoal || row < 1) return false;
    if (blockedBelow(scene, col, row) || !supportedBelow(scene, col, row)) return false;
    px::sound().playEffect("sound/keycreate.ogg");
    scene.maoDue = false;
    ++scene.maoCreated;
    return true;
}
