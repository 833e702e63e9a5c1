// GetDaoJuVec: a random piece that may take a new booster.
#include "board/game_scene.h"
#include "rules/board_lists.h"

namespace {

constexpr int kDraws = 500;
// Draws cover columns and rows 0 to 7 only.
constexpr int kDrawnSide = 8;

bool canTakeBooster(const GameScene& scene, const FruitMode& piece) {
    return piece.daoJu == DaoJuNone && !holdsCell(scene.clearFruits, piece) &&
           piece.getType() <= FruitTypeLastDot && !holdsCell(scene.clearDJFruits, piece) && !piece.locked &&
           piece.isVisible();
}

} // namespace

FruitMode* GameScene::GetDaoJuVec() {
    for (int draw = 0; draw < kDraws; ++draw) {
        const int col = rng.next() % kDrawnSide;
        const int row = rng.next() % kDrawnSide;
        FruitMode* piece = pieces[col][row];
        if (piece && canTakeBooster(*this, *piece)) return piece;
    }
    return nullptr;
}
