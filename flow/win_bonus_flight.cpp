// RunFlyAddDaoJuDongHua: a trail of ten shrinking rings flies from the moves counter to a random piece
// and arms it with a booster.
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "flow/win_bonus.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/core/log.h"

namespace {

constexpr int kRings = 10;
constexpr float kRingStagger = 0.03f;
constexpr float kRingFlightSeconds = 0.5f;

} // namespace

void GameScene::RunFlyAddDaoJuDongHua(int kind) {
    FruitMode* target = GetDaoJuVec();
    if (!target) {
        px::log("bonus booster dropped: no piece can take it");
        return;
    }
    const auto booster = static_cast<FruitDaoJu>(kind);
    // Recorded at once so that the next pick passes the piece over.
    target->SetDaoJu(booster);
    const px::Vec2 from = convertToNodeSpace(topBar->convertToWorldSpace(moveLabel->getPosition()));
    // Aimed at where the piece shows, also on an enlarged board.
    const px::Vec2 to = convertToNodeSpace(boardLayer->convertToWorldSpace(target->getPosition()));
    const px::RefPtr<FruitMode> keep(target);
    for (int i = 0; i < kRings; ++i) {
        px::Sprite* ring = frameSprite("flyquan.png");
        ring->setScale(1.0f - 0.1f * static_cast<float>(i));
        ring->setPosition(from);
        addChild(ring, kRingZ);
        ++busyCount;
        const bool leading = i == 0;
        ring->runAction(px::Sequence::create({
            px::DelayTime::create(kRingStagger * static_cast<float>(i)),
            px::MoveTo::create(kRingFlightSeconds, to),
            px::CallFuncN::create([this, keep, booster, leading](px::Node* node) {
                --busyCount;
                node->removeFromParent();
                // The leading ring arms the piece; one booster picture, not one per ring.
                if (leading) keep->SetDaoJu(booster, levelOver);
                if (busyCount <= 0) afterBonusFlights(*this);
            }),
        }));
    }
}
