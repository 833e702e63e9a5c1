// The level-1 tutorial hints: the other pieces dimmed, a banner, and a hand gliding over the cells to link.
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"

namespace {

// Both hints run through runHelpHint with their own banner and cell list. It dims the whole board,
// brightens and raises the listed pieces, and sends a hand along the same cells in an endless
// loop. The order of the list is the order of the hand's path.
constexpr uint8_t kDimmed = 130;

} // namespace

void GameScene::RunHelpDongHua() {
    runHelpHint("sphelpinfo1.png", helpCells1);
}

void GameScene::RunHelpDongHua2() {
    runHelpHint("sphelpinfo2.png", helpCells2);
}

void GameScene::runHelpHint(const std::string& banner, const std::vector<px::Vec2>& cells) {
    // Everything is dimmed first; the loop over the cells then restores the listed pieces.
    for (const auto& column : pieces)
        for (FruitMode* piece : column)
            if (piece) piece->setOpacity(kDimmed);

    const px::Size visible = px::director().getVisibleSize();
    helpSprite2 = frameSprite(banner);
    helpSprite2->setPosition(visible.width / 2,
                             visible.height - helpSprite2->getContentSize().height / 2 - 100);
    addChild(helpSprite2, kBannerZ);

    helpSprite1 = frameSprite("hand1.png");
    helpSprite1->setAnchorPoint({0, 1}); // the finger tip is the top-left corner
    helpSprite1->setPosition(-100, -100);
    boardLayer->addChild(helpSprite1, kHandZ);

    std::vector<px::FiniteTimeAction*> steps;
    px::Vec2 first;
    for (const px::Vec2& cell : cells) {
        const int col = static_cast<int>(cell.x);
        // On the 9-row board, list row 2 becomes board row 9 - 1 - 2 = 6.
        const int row = kBoardSize - 1 - static_cast<int>(cell.y); // the list counts rows from the top
        // A cell without a piece has nothing to brighten, but the hand still passes over it.
        if (FruitMode* piece = pieces[col][row]) {
            piece->setOpacity(255);
            piece->setLocalZOrder(kRaisedPieceZ);
        }
        const px::Vec2 point{static_cast<float>(boardOriginX) + static_cast<float>(col) * cellWidth - 16,
                             static_cast<float>(boardOriginY) + static_cast<float>(row) * cellHeight +
                                 cellHeight / 2 - 20};
        // The hand already stands on the first cell, so its first move goes nowhere and works as a
        // 0.6 second wait in each round.
        if (steps.empty()) {
            first = point;
            helpSprite1->setPosition(point);
        }
        steps.push_back(px::MoveTo::create(0.6f, point));
    }
    steps.push_back(px::FadeTo::create(0.3f, 0));
    // Puts the faded hand back at the start, fully opaque, or later rounds would run unseen. The
    // point is captured by value because this function has returned by then.
    steps.push_back(px::CallFuncN::create([first](px::Node* hand) {
        hand->setPosition(first);
        hand->setOpacity(255);
    }));
    helpSprite1->runAction(px::RepeatForever::create(px::Sequence::create(steps)));
}
