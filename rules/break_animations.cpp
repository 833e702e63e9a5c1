// The break animations of obstacle hits, frames or flying debris as the kind's row says; the five named
// ones of the board scene are those of mud, ice and land tiles.
#include "rules/break_animations.h"

#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "board/numbered_frames.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"

namespace {

// Shows a hit on an obstacle as one short-lived sprite on the board layer. The kind's row picks
// the form: a last frame above zero plays numbered frames on the spot, otherwise a single picture
// is thrown off. Both forms end in the same callback, which takes the sprite away again. The named
// scene methods only choose the kind and the hits left, then join the common path.
constexpr float kBreakFrameSeconds = 0.08f;
constexpr float kDebrisSpinSeconds = 1.2f;
constexpr float kDebrisSpin = 720;
constexpr float kDebrisJumpSeconds = 0.8f;
constexpr float kDebrisLandingY = -100;

px::Sprite* addBreakSprite(GameScene& scene, const char* firstFrame, int x, int y) {
    px::Sprite* sprite = frameSprite(firstFrame);
    sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
    scene.boardLayer->addChild(sprite, kBreakZ);
    return sprite;
}

px::CallFuncN* breakOver(GameScene& scene) {
    return px::CallFuncN::create([&scene](px::Node* node) { scene.RunBingKuanDongHuaOver(node, true); });
}

// The picture is a number pattern here, not a frame name as in runDebrisJump. The sprite starts
// out on number 1 even when the row's first frame is another.
void runBreakFrames(GameScene& scene, const BreakLook& look, int x, int y) {
    px::Sprite* sprite = addBreakSprite(scene, numberedName(look.picture, 1).c_str(), x, y);
    sprite->runAction(px::Sequence::create(
        {numberedFrames(look.picture, look.firstFrame, look.lastFrame, kBreakFrameSeconds),
         breakOver(scene)}));
}

// The broken tile flies off sideways, spinning, and drops below the board.
void runDebrisJump(GameScene& scene, const BreakLook& look, int x, int y) {
    px::Sprite* sprite = addBreakSprite(scene, look.picture, x, y);
    const int r1 = scene.rng.next();
    const int r2 = scene.rng.next();
    // With minDistance 50, spread 30, r2 47 and a picture 40 wide this gives 50 + 17 + 20 = 87, or
    // -87 when r1 is odd. The spread must not be zero.
    float distance =
        static_cast<float>(look.minDistance + r2 % look.spread) + 0.5f * sprite->getContentSize().width;
    if (r1 % 2 == 1) distance = -distance;
    const int d = static_cast<int>(distance);
    const float spin = scene.rng.next() % 2 == 0 ? kDebrisSpin : -kDebrisSpin;
    float height = look.heightPerY * static_cast<float>(y);
    if (look.wholeHeight) height = static_cast<float>(static_cast<int>(height));
    // The spin outlasts the jump, 1.2 seconds against 0.8, so the sprite is removed 0.4 seconds
    // after it has landed.
    sprite->runAction(px::Sequence::create({
        px::Spawn::create({
            px::RotateBy::create(kDebrisSpinSeconds, spin),
            px::JumpTo::create(kDebrisJumpSeconds, {static_cast<float>(x + d), kDebrisLandingY}, height, 1),
        }),
        breakOver(scene),
    }));
}

// Only for types that have a row, since the result of obstacleKind is dereferenced at once.
const BreakLook& hitLook(FruitType type, int hitsLeft) {
    return breakLook(*obstacleKind(type), hitsLeft);
}

} // namespace

void runBreakAnimation(GameScene& scene, const BreakLook& look, int x, int y) {
    if (!look.picture) return;
    if (look.lastFrame > 0) {
        runBreakFrames(scene, look, x, y);
    } else {
        runDebrisJump(scene, look, x, y);
    }
}

void GameScene::RunNiKuanDongHua(int x, int y) {
    runBreakAnimation(*this, hitLook(FruitTypeNiKuan, 1), x, y);
}

void GameScene::RunBingKuan2DongHua(int x, int y) {
    runBreakAnimation(*this, hitLook(FruitTypeIce, 2), x, y);
}

void GameScene::RunBingKuan1DongHua(int x, int y) {
    runBreakAnimation(*this, hitLook(FruitTypeIce, 1), x, y);
}

void GameScene::RunDiBan2DongHua(int x, int y) {
    runBreakAnimation(*this, hitLook(FruitTypeLand, 2), x, y);
}

void GameScene::RunDiBan1DongHua(int x, int y) {
    runBreakAnimation(*this, hitLook(FruitTypeLand, 1), x, y);
}

void GameScene::RunBingKuanDongHuaOver(px::Node* sprite, bool) {
    sprite->removeFromParent();
}
