// ProcessYuanSu: a clearing piece hits the locks next to it (or its own, when swept) and the land tile
// under it, and plays the one sound that says what happened in its cell.
#include "board/booster_kinds.h"
#include "board/game_scene.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "rules/award_flight.h"
#include "rules/goal_count.h"

namespace {

constexpr const char* kPlainClearSound = "sound/fruitclear.ogg";

bool holdsPiece(const std::vector<px::RefPtr<FruitMode>>& pieces, const FruitMode* piece) {
    for (const auto& p : pieces)
        if (p.get() == piece) return true;
    return false;
}

int blockPositionX(const FruitBlock& block) {
    return static_cast<int>(block.getPositionX());
}
int blockPositionY(const FruitBlock& block) {
    return static_cast<int>(block.getPositionY());
}

} // namespace

void GameScene::ProcessYuanSu(FruitMode* piece, int how) {
    clearEffect = kPlainClear;
    const char* sound = kPlainClearSound;
    launchAwardFlights(*this, *piece);

    // A locked piece takes one hit per release, however many of its neighbours clear.
    auto hitLock = [this, &sound](int c, int r) {
        if (!onBoard(c, r)) return;
        FruitMode* q = pieces[c][r];
        if (!q || !q->locked || holdsPiece(yuanSuPoints, q)) return;
        yuanSuPoints.emplace_back(q);
        if (q->getType() == FruitTypeNiKuan) {
            clearEffect = kMudBroken;
            sound = "sound/mutongclear.ogg";
            q->locked = false;
            q->setVisible(false);
            RunNiKuanDongHua(static_cast<int>(q->getPositionX()), static_cast<int>(q->getPositionY()));
            countGoal(muBiaoVec, FruitTypeNiKuan);
        } else if (FruitBlock* ice = blocks[c][r]; ice && ice->type == FruitTypeIce) {
            clearEffect = kIceHit;
            sound = "sound/bingclear.ogg";
            if (ice->count == 2) RunBingKuan2DongHua(blockPositionX(*ice), blockPositionY(*ice));
            if (ice->count == 1) RunBingKuan1DongHua(blockPositionX(*ice), blockPositionY(*ice));
            ice->Update(); // may take the ice off the board
            q->setVisible(true);
        }
    };
    if (how == 2) {
        hitLock(piece->col, piece->row);
    } else {
        hitLock(piece->col - 1, piece->row);
        hitLock(piece->col, piece->row + 1);
        hitLock(piece->col + 1, piece->row);
        hitLock(piece->col, piece->row - 1);
    }

    FruitBlock* land = onBoard(piece->col, piece->row) ? blocks[piece->col][piece->row] : nullptr;
    if (how != 2 && land && land->type == FruitTypeLand) {
        clearEffect = kLandHit;
        sound = "sound/mubanclear.ogg";
        if (land->count == 2) RunDiBan2DongHua(blockPositionX(*land), blockPositionY(*land));
        if (land->count == 1) RunDiBan1DongHua(blockPositionX(*land), blockPositionY(*land));
        land->Update();
    }

    if (clearEffect == kPlainClear) {
        for (const auto& icon : clearDJIcons) {
            if (icon->col != piece->col || icon->row != piece->row) continue;
            const BoosterKind& fired = boosterKind(icon->kind);
            if (fired.clearEffect == kNoClearEffect) continue;
            clearEffect = fired.clearEffect;
            sound = fired.startSound;
        }
    }
    if (sound) px::sound().playEffect(sound);
}
