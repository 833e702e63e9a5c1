// GetDaoJuVec: a random piece that may take a new booster.
#include <algorithm>

#include "board/game_scene.h"

namespace {

constexpr int kDraws = 500;
// Draws cover columns and rows 0 to 7 only.
constexpr int kDrawnSide = 8;

// By the piece itself, not its cell: the lists outlive their clear, and a fresh piece that has since
// fallen into a cleared cell is free to take a booster.
bool namedByTheClear(const std::vector<px::RefPtr<FruitMode>>& list, const FruitMode& piece) {
    return std::any_of(list.begin(), list.end(),
                       [&](const px::RefPtr<FruitMode>& p) { return p.get() == &piece; });
}

bool canTakeBooster(const GameScene& scene, const FruitMode& piece) {
    return piece.daoJu == DaoJuNone && !namedByTheClear(scene.clearFruits, piece) &&
           piece.getType() <= FruitTypeLastDot && !namedByTheClear(scene.clearDJFruits, piece) &&
           !piece.locked && piece.isVisible();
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
