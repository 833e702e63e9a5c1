// New pieces dropping in, the one-cell fall of a piece and its landing, which starts the next pass.
#include "board/game_scene.h"
#include "flow/board_cells.h"
#include "flow/collectible_drop.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"

namespace {

constexpr float kEntryHeight = 100;
constexpr float kFallSeconds = 0.08f;
constexpr float kBonusFallSeconds = 0.06f;
constexpr float kSquashSeconds = 0.2f;

} // namespace

void GameScene::CreateNewFruit(int col, int row) {
    FruitType kind = drawFruitKind(*this);
    if (takeDueCollectible(*this, col, row)) kind = FruitTypeMao;
    cellKinds[col][row] = kCellEmpty;
    FruitMode* piece = FruitMode::create(kind);
    if (!piece) return;
    piece->col = col;
    piece->row = row;
    const px::Vec2 target = cellCentre(col, row);
    piece->setPosition(target.x, target.y + kEntryHeight);
    boardLayer->addChild(piece, kPieceZ);
    ++busyCount;
    RunDotDownDongHua(piece, target);
}

void GameScene::RunDotDownDongHua(FruitMode* piece, px::Vec2 target) {
    if (piece->isRunning()) {
        // Cuts short the landing squash of the cell before.
        piece->stopAllActions();
        piece->setScale(1);
    }
    const float seconds = levelOver ? kBonusFallSeconds : kFallSeconds;
    piece->setScale(0.9f, 1.1f);
    piece->runAction(px::Sequence::create({
        px::MoveTo::create(seconds, target),
        px::CallFuncN::create([this](px::Node* node) { RunDotDownDongHuaOver(node, true); }),
    }));
}

void GameScene::RunDotDownDongHuaOver(px::Node* node, bool) {
    const px::RefPtr<FruitMode> piece(static_cast<FruitMode*>(node));
    cellKinds[piece->col][piece->row] = piece->getType();
    pieces[piece->col][piece->row] = piece.get();
    if (--busyCount <= 0) {
        if (!TestMaoClear()) TianKongHangQian(1);
        TianKongHangNew();
    }
    // A collectible taken at the bottom has already left the board.
    if (!piece->getParent()) return;
    piece->runAction(px::Sequence::create({
        px::ScaleTo::create(kSquashSeconds, 1.2f, 0.8f),
        px::ScaleTo::create(kSquashSeconds, 1.0f),
    }));
}
