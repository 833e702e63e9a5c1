// The clear of one piece (its animation, its obstacle hits, the end-of-clear step) and its flying points.
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "board/numbered_frames.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"

namespace {

// Gives a clearing piece a sprite of its own that waits out the delay, hides the piece, sets off
// its obstacle hits and plays the burst. Each such sprite holds one unit of busyCount, and the one
// that brings the count to zero starts the next stage of the board. Flying points run beside this
// and are not counted.
constexpr float kClearFrameSeconds = 0.06f;
constexpr float kScoreRiseSeconds = 0.58f;
constexpr float kScoreRise = 100;
constexpr float kScoreFadeSeconds = 0.68f;
constexpr uint8_t kScoreFadeOpacity = 100;

px::CallFuncN* show() {
    return px::CallFuncN::create([](px::Node* node) { node->setVisible(true); });
}

px::CallFuncN* removeSelf() {
    return px::CallFuncN::create([](px::Node* node) { node->removeFromParent(); });
}

} // namespace

void GameScene::RunClearDongHua(int x, int y, float delay, FruitMode* piece) {
    // The callbacks run after the caller may have dropped the piece from its lists, so their
    // copies of this reference keep it alive.
    const px::RefPtr<FruitMode> keep(piece);
    if (piece->locked) {
        // A locked piece stays; only its lock takes the hit.
        piece->runAction(
            px::Sequence::create({px::DelayTime::create(delay),
                                  px::CallFunc::create([this, keep] { ProcessYuanSu(keep.get(), 2); })}));
        return;
    }
    // Counted now, not after the delay: with three pieces started together the count is 3 at once,
    // and only the last to finish gets past the check in RunClearDongHuaOver.
    ++busyCount;
    px::Sprite* sprite = frameSprite("fruitclear01.png");
    sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
    boardLayer->addChild(sprite, kClearZ);
    sprite->setVisible(false);
    sprite->runAction(px::Sequence::create({
        px::DelayTime::create(delay),
        px::CallFunc::create([keep] { keep->setVisible(false); }),
        show(),
        px::CallFunc::create([this, keep] { ProcessYuanSu(keep.get(), 1); }),
        numberedFrames("fruitclear%02d.png", 1, 10, kClearFrameSeconds),
        px::CallFuncN::create([this](px::Node* node) { RunClearDongHuaOver(node, true); }),
    }));
}

// Also the end of a booster-award flight: the flight's sprite goes and its unit of busyCount with it.
void GameScene::RunClearDongHuaOver(px::Node* sprite, bool) {
    sprite->removeFromParent();
    --busyCount;
    if (busyCount > 0) return;
    // RemoveSelFruit sets 1. Moving on to 2 makes this step run once per release; emptying
    // yuanSuPoints lets locks be hit again.
    if (clearing == 1) {
        clearing = 2;
        yuanSuPoints.clear();
        TianKongHangQian(0);
    }
    TianKongHangNew();
}

void GameScene::RunFlyScore(int points, px::Vec2 position, FruitType type, float delay) {
    // ':' follows '9' in ASCII, so counted from '0' it is the eleventh glyph of the strip.
    px::DigitLabel* label = px::DigitLabel::create(":" + std::to_string(points),
                                                   numberedName("number_score%d.png", type), 19, 30, '0');
    if (!label) return;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(position);
    boardLayer->addChild(label, kFlyScoreZ);
    label->setVisible(false);
    label->runAction(px::Sequence::create({
        px::DelayTime::create(delay),
        show(),
        px::Spawn::create({px::MoveBy::create(kScoreRiseSeconds, {0, kScoreRise}),
                           px::FadeTo::create(kScoreFadeSeconds, kScoreFadeOpacity)}),
        removeSelf(),
    }));
}
