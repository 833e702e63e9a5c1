// ProcessYuanSu: a clearing piece hits the locks next to it (or its own, when swept) and the floor tile
// under it, and plays the one sound that says what happened in its cell; what each hit does and plays is
// its obstacle's row.
#include "board/booster_kinds.h"
#include "board/game_scene.h"
#include "board/obstacle_kinds.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "rules/award_flight.h"
#include "rules/break_animations.h"
#include "rules/goal_count.h"

namespace {

constexpr const char* kPlainClearSound = "sound/fruitclear.ogg";

bool holdsPiece(const std::vector<px::RefPtr<FruitMode>>& pieces, const FruitMode* piece) {
    for (const auto& p : pieces)
        if (p.get() == piece) return true;
    return false;
}

int wholeX(const px::Node& node) {
    return static_cast<int>(node.getPositionX());
}
int wholeY(const px::Node& node) {
    return static_cast<int>(node.getPositionY());
}

} // namespace

void GameScene::ProcessYuanSu(FruitMode* piece, int how) {
    clearEffect = kPlainClear;
    const char* sound = kPlainClearSound;
    launchAwardFlights(*this, *piece);

    // The later hit in the cell gives its effect and sound.
    auto hit = [this, &sound](const ObstacleKind& kind, const px::Node& at, int hitsLeft) {
        clearEffect = kind.hitEffect;
        sound = kind.hitSound;
        runBreakAnimation(*this, breakLook(kind, hitsLeft), wholeX(at), wholeY(at));
    };

    // A locked piece takes one hit per release, however many of its neighbours clear.
    auto hitLock = [this, &hit](int c, int r) {
        if (!onBoard(c, r)) return;
        FruitMode* q = pieces[c][r];
        if (!q || !q->locked || holdsPiece(yuanSuPoints, q)) return;
        yuanSuPoints.emplace_back(q);
        FruitBlock* cover = blocks[c][r];
        if (const ObstacleKind* own = obstacleKind(q->getType()); own && own->layer == ObstacleLayer::Piece) {
            q->locked = false;
            q->setVisible(false);
            hit(*own, *q, 1);
            countGoal(muBiaoVec, q->getType());
        } else if (cover && isObstacleOn(cover->type, ObstacleLayer::Cover)) {
            hit(*obstacleKind(cover->type), *cover, cover->count);
            cover->Update(); // may take the cover off the board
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

    FruitBlock* floor = onBoard(piece->col, piece->row) ? blocks[piece->col][piece->row] : nullptr;
    if (how != 2 && floor && isObstacleOn(floor->type, ObstacleLayer::Floor)) {
        hit(*obstacleKind(floor->type), *floor, floor->count);
        floor->Update();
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
