// RemoveSelFruit: the released link is dropped, or cleared piece by piece with its move, score and goals.
#include "board/game_scene.h"
#include "flow/out_of_moves.h"
#include "rules/booster_release.h"
#include "rules/goal_count.h"

namespace {

constexpr float kClearStep = 0.08f;
// Every tenth move asks the refill for a collectible.
constexpr int kMovesPerCollectible = 10;

void dropLink(GameScene& scene) {
    for (const auto& piece : scene.selFruits)
        piece->StopAll();
    scene.selFruits.clear();
    scene.DrawLine();
}

void removeNode(px::Sprite*& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

// Level 1's two tutorial moves take only a link of their own length. True when the link may go on.
bool passTutorial(GameScene& scene) {
    if (scene.level != 1 || scene.movesLeft < 19) return true;
    const size_t wanted = scene.movesLeft == 20 ? scene.helpCells1.size() : scene.helpCells2.size();
    if (scene.movesLeft <= 20 && scene.selFruits.size() != wanted) {
        dropLink(scene);
        return false;
    }
    removeNode(scene.helpSprite1);
    removeNode(scene.helpSprite2);
    if (scene.movesLeft == 19)
        for (const auto& column : scene.pieces)
            for (FruitMode* p : column)
                if (p) p->setOpacity(255);
    return true;
}

void countMove(GameScene& scene) {
    if (!scene.moveMode || scene.levelOver) return;
    --scene.movesLeft;
    scene.ShowMovesLeft();
    if (scene.maoTimer++ >= kMovesPerCollectible - 1) {
        scene.maoDue = true;
        scene.maoTimer = 0;
    }
}

void clearLinkPieces(GameScene& scene) {
    int k = 1;
    for (const auto& piece : scene.selFruits) {
        piece->setVisible(false);
        const float delay = static_cast<float>(k) * kClearStep;
        const px::Vec2 at = piece->getPosition();
        scene.RunClearDongHua(static_cast<int>(at.x), static_cast<int>(at.y), delay, piece.get());
        const int points = 5 * k + 5;
        scene.score += points;
        scene.RunFlyScore(points, at, piece->getType(), delay);
        scene.ShowScore();
        if (!piece->locked) countGoal(scene.muBiaoVec, piece->getType());
        ++k;
    }
}

} // namespace

void GameScene::RemoveSelFruit() {
    ProcessAllNoSelect();
    // No move is left to pay for a link; a timed level's last link, drawn in time, still clears.
    const bool noMoveLeft = moveMode && movesLeft < 1;
    if ((selFruits.size() <= 2 || noMoveLeft) && !levelOver) {
        dropLink(*this);
        endIfOutOfMoves(*this, "game over removeselfruit!!");
        return;
    }
    if (!passTutorial(*this)) return;
    countMove(*this);
    clearLinkPieces(*this);

    const float boosterDelay = static_cast<float>(selFruits.size() + 1) * kClearStep;
    fireLineBoosters(*this, boosterDelay);
    clearSweptPieces(*this, boosterDelay);
    ShowScoreProgress();

    clearFruits = selFruits;
    clearDJFruits = djSelFruits;
    clearDJIcons = djIcons;
    djSelFruits.clear();
    selFruits.clear();
    clearing = 1;
    DrawLine();
}
