// The values of GameScene::clearEffect: what happened in the cell being cleared, which picks its sound.
#pragma once

// The later cause in a cell wins.
enum ClearEffect : int {
    kNoClearEffect = 0,
    kLandHit = 1,
    kMudBroken = 2,
    kIceHit = 3,
    kPlainClear = 5,
    kLineBoosterStart = 6,
    kAreaBoosterStart = 7,
    kColourBoosterStart = 8,
};
