// The dimmed board around a new link: other kinds under overlays, the link's kind raised above them.
#include "board/board_sprites.h"
#include "board/booster_kinds.h"
#include "board/game_scene.h"
#include "rules/board_lists.h"

namespace {

// The two tutorial moves of level 1 keep the whole board bright.
bool tutorialMove(const GameScene& scene) {
    return scene.level == 1 && scene.movesLeft > 18;
}

} // namespace

void GameScene::ProcessAllSelect(FruitMode* first) {
    removeFromBoard(selQuans);
    if (tutorialMove(*this)) return;
    for (const auto& column : pieces) {
        for (FruitMode* p : column) {
            if (!p || p->locked) continue;
            if (p->getType() == first->getType()) {
                p->setLocalZOrder(kRaisedPieceZ);
                continue;
            }
            if (p->getType() == FruitTypePlaceholder || p->getType() == FruitTypeMao) continue;
            px::Sprite* overlay = frameSprite("zylayer.png");
            overlay->setPosition(p->getPosition());
            boardLayer->addChild(overlay, kDimOverlayZ);
            selQuans.emplace_back(overlay);
            // A same-colour booster joins a link of any kind, and keeps that kind afterwards.
            if (boosterKind(p->daoJu).joinsAnyKind) {
                p->type = first->getType();
                p->setLocalZOrder(kRaisedPieceZ);
            }
        }
    }
}

void GameScene::ProcessAllNoSelect() {
    if (tutorialMove(*this)) return;
    removeFromBoard(selQuans);
    for (const auto& column : pieces)
        for (FruitMode* p : column)
            if (p) p->setLocalZOrder(kPieceZ);
}
