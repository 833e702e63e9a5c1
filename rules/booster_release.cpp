// The release of a link's boosters: beams from their cells, then the clear of every swept piece.
#include "rules/booster_release.h"

#include "board/booster_kinds.h"
#include "board/game_scene.h"
#include "rules/goal_count.h"

namespace {

constexpr int kSweptPiecePoints = 10;

} // namespace

void fireLineBoosters(GameScene& scene, float delay) {
    for (const auto& icon : scene.djIcons) {
        if (!isLineBooster(icon->kind)) continue;
        scene.RunHengShuClear(icon->col, icon->row, icon->kind, delay);
        if (FruitMode* piece = scene.pieces[icon->col][icon->row]) piece->SetDaoJu(icon->kind, true);
    }
    // Runs after the icon loop, which sets each icon's kind on the piece in its cell, so a swept
    // booster that the preview turned across is read here with its turned kind.
    for (const auto& piece : scene.djSelFruits)
        if (isLineBooster(piece->daoJu)) scene.RunHengShuClear(piece->col, piece->row, piece->daoJu, delay);
}

void clearSweptPieces(GameScene& scene, float delay) {
    for (const auto& piece : scene.djSelFruits) {
        piece->setVisible(false);
        const px::Vec2 at = piece->getPosition();
        scene.RunClearDongHua(static_cast<int>(at.x), static_cast<int>(at.y), delay, piece.get());
        // The clear call above has already been made for a locked piece, but it earns no points
        // and counts toward no goal: five swept pieces, two of them locked, add 30.
        if (piece->locked) continue;
        scene.score += kSweptPiecePoints;
        scene.RunFlyScore(kSweptPiecePoints, at, piece->getType(), delay);
        scene.ShowScore();
        countGoal(scene.muBiaoVec, piece->getType());
    }
}
