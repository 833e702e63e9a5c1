// ProcessYuanSu: a clearing piece hits the locks next to it (or its own, when swept) and the land tile
// under it, and plays the one sound that says what happened in its cell.
#include "board/game_scene.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "rules/award_flight.h"
#include "rules/goal_count.h"

namespace {

// clearEffect values; the later cause in a cell wins.
enum ClearEffect {
    kLandHit = 1,
    kMudBroken = 2,
    kIceHit = 3,
    kPlainClear = 5,
    kLineBoosterStart = 6,
    kAreaBoosterStart = 7,
    kColourBoosterStart = 8,
};

const char* clearSound(int effect) {
    switch (effect) {
    case kLandHit:
        return "sound/mubanclear.ogg";
    case kMudBroken:
        return "sound/mutongclear.ogg";
    case kIceHit:
        return "sound/bingclear.ogg";
    case kPlainClear:
        return "sound/fruitclear.ogg";
    case kAreaBoosterStart:
        return "sound/bomb.mp3";
    case kColourBoosterStart:
        return "sound/props3music.ogg";
    default:
        return nullptr; // a beam plays its own
    }
}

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
    launchAwardFlights(*this, *piece);

    // A locked piece takes one hit per release, however many of its neighbours clear.
    auto hitLock = [this](int c, int r) {
        if (!onBoard(c, r)) return;
        FruitMode* q = pieces[c][r];
        if (!q || !q->locked || holdsPiece(yuanSuPoints, q)) return;
        yuanSuPoints.emplace_back(q);
        if (q->getType() == FruitTypeNiKuan) {
            clearEffect = kMudBroken;
            q->locked = false;
            q->setVisible(false);
            RunNiKuanDongHua(static_cast<int>(q->getPositionX()), static_cast<int>(q->getPositionY()));
            countGoal(muBiaoVec, FruitTypeNiKuan);
        } else if (FruitBlock* ice = blocks[c][r]; ice && ice->type == FruitTypeIce) {
            clearEffect = kIceHit;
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
        if (land->count == 2) RunDiBan2DongHua(blockPositionX(*land), blockPositionY(*land));
        if (land->count == 1) RunDiBan1DongHua(blockPositionX(*land), blockPositionY(*land));
        land->Update();
    }

    if (clearEffect == kPlainClear) {
        for (const auto& icon : clearDJIcons) {
            if (icon->col != piece->col || icon->row != piece->row) continue;
            if (isLineBooster(icon->kind)) clearEffect = kLineBoosterStart;
            if (icon->kind == DaoJuZhouWei) clearEffect = kAreaBoosterStart;
            if (icon->kind == DaoJuTongSe) clearEffect = kColourBoosterStart;
        }
    }
    if (const char* sound = clearSound(clearEffect)) px::sound().playEffect(sound);
}
