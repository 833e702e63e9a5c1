// TestMaoClear: collectibles that reached the bottom of their column leave the board and fly to their
// goal counter.
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"

namespace {

constexpr float kFlySeconds = 0.5f;
constexpr float kFlyTargetAboveBar = 25;

// The lowest row of the column that is neither a hole nor a fixed cell, and whether every cell under it
// lets a collectible through (a locked piece in a fixed cell holds it up).
struct ColumnBottom {
    int row;
    bool open;
};

ColumnBottom columnBottom(const GameScene& scene, int col) {
    int passable = 0;
    int r = 0;
    for (; r < kBoardSize; ++r) {
        const int kind = scene.cellKinds[col][r];
        if (kind != kCellFixed && kind != kCellNone) break;
        const FruitMode* piece = scene.pieces[col][r];
        if (!(piece && piece->locked)) ++passable;
    }
    return {r, r == passable};
}

} // namespace

bool GameScene::TestMaoClear() {
    bool taken = false;
    for (int c = 0; c < kBoardSize; ++c) {
        const ColumnBottom bottom = columnBottom(*this, c);
        if (bottom.row >= kBoardSize || !bottom.open) continue;
        FruitMode* piece = pieces[c][bottom.row];
        if (!piece || piece->getType() != FruitTypeMao) continue;

        piece->setVisible(false);
        RunFlyDongHua(static_cast<int>(piece->getPositionX()), static_cast<int>(piece->getPositionY()));
        bool goalDone = true;
        for (FruitMuBiao* counter : muBiaoVec) {
            if (counter->type != piece->getType()) continue;
            counter->SetAddFen();
            goalDone = counter->IsWin();
        }
        if (!goalDone && maoCreated < maoGoal) maoDue = true;
        cellKinds[c][bottom.row] = kCellEmpty;
        pieces[c][bottom.row] = nullptr;
        piece->removeFromParent();
        px::sound().playEffect("sound/keydesory.ogg");
        taken = true;
    }
    return taken;
}

void GameScene::RunFlyDongHua(int x, int y) {
    px::Sprite* icon = frameSprite("djmao.png");
    icon->setPosition(static_cast<float>(x), static_cast<float>(y));
    boardLayer->addChild(icon, kFlyZ);
    float targetX = 0;
    for (const FruitMuBiao* counter : muBiaoVec)
        if (counter->type == FruitTypeMao) targetX = counter->getPositionX();
    const px::Vec2 target{targetX, topBar->getPositionY() + kFlyTargetAboveBar};
    icon->runAction(px::Sequence::create({
        px::MoveTo::create(kFlySeconds, target),
        px::CallFuncN::create([this](px::Node* node) { RunFlyDongHuaOver(node, true); }),
    }));
}

void GameScene::RunFlyDongHuaOver(px::Node* node, bool) {
    node->removeFromParent();
    for (FruitMuBiao* counter : muBiaoVec)
        if (counter->type == FruitTypeMao) counter->RunDongHua();
}
