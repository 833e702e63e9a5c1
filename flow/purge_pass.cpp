// TianKongHangQian: takes the pieces hidden by a clear off the board before the refill.
#include "board/game_scene.h"

void GameScene::TianKongHangQian(int again) {
    selFruits.clear();
    djSelFruits.clear();
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = kBoardSize - 1; r >= 0; --r) {
            FruitMode* piece = pieces[c][r];
            if (!piece || piece->isVisible() || piece->getType() == FruitTypePlaceholder || piece->locked)
                continue;
            cellKinds[c][r] = kCellEmpty;
            pieces[c][r] = nullptr;
            piece->removeFromParent();
        }
    }
    if (again == 0) {
        clearEffect = 0;
        TianKongHangQian(1);
    }
}
