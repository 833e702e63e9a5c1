// The post-win bonus: the boosters left on the board go off, and the moves or seconds left are paid out
// as new boosters, five at most per settled board.
#include "flow/win_bonus.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "board/booster_kinds.h"
#include "board/game_scene.h"
#include "flow/end_of_move.h"

namespace {

constexpr int kMostPerPayout = 5;
// Five seconds of a timed level are worth one booster.
constexpr int kSecondsPerBooster = 5;

int boostersThisPayout(GameScene& scene) {
    if (!scene.moveMode) {
        if (scene.movesLeft >= kMostPerPayout * kSecondsPerBooster) return kMostPerPayout;
        return (scene.movesLeft + kSecondsPerBooster - 1) / kSecondsPerBooster;
    }
    const int n = std::min(scene.movesLeft, kMostPerPayout);
    scene.movesLeft -= n;
    return n;
}

} // namespace

bool GameScene::WinHouFengKuang() {
    bool found = false;
    for (const auto& column : pieces) {
        for (FruitMode* p : column) {
            if (!p || p->daoJu == DaoJuNone) continue;
            selFruits.emplace_back(p);
            found = true;
        }
    }
    DrawSelectDJ();
    RemoveSelFruit();
    // Boosters that only hit locks start no animation, and nothing would lead back to a refill.
    return found && busyCount > 0;
}

void GameScene::RunWinBonus() {
    const int n = boostersThisPayout(*this);
    const std::vector<FruitDaoJu> kinds = boosterKindsWhere([](const BoosterKind& row) { return row.bonus; });
    for (int i = 0; i < n; ++i) {
        const int draw = rng.next();
        if (!moveMode) movesLeft = std::max(0, movesLeft - kSecondsPerBooster);
        RunFlyAddDaoJuDongHua(kinds[static_cast<size_t>(draw) % kinds.size()]);
    }
    ShowMovesLeft();
    // Every payout found no piece: no ring will land to carry the sequence on.
    if (busyCount <= 0) afterBonusFlights(*this);
}

void afterBonusFlights(GameScene& scene) {
    if (!scene.WinHouFengKuang()) runEndOfMove(scene);
}
