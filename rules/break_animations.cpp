// The short break animations of mud, ice and land tiles; none of them holds up the refill.
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "board/numbered_frames.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"

namespace {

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

void runBreakFrames(GameScene& scene, const char* format, int first, int last, int x, int y) {
    px::Sprite* sprite = addBreakSprite(scene, numberedName(format, 1).c_str(), x, y);
    sprite->runAction(
        px::Sequence::create({numberedFrames(format, first, last, kBreakFrameSeconds), breakOver(scene)}));
}

// The broken tile flies off sideways, spinning, and drops below the board.
void runDebrisJump(GameScene& scene, const char* picture, int x, int y, int minDistance, int spread,
                   float height) {
    px::Sprite* sprite = addBreakSprite(scene, picture, x, y);
    const int r1 = scene.rng.next();
    const int r2 = scene.rng.next();
    float distance = static_cast<float>(minDistance + r2 % spread) + 0.5f * sprite->getContentSize().width;
    if (r1 % 2 == 1) distance = -distance;
    const int d = static_cast<int>(distance);
    const float spin = scene.rng.next() % 2 == 0 ? kDebrisSpin : -kDebrisSpin;
    sprite->runAction(px::Sequence::create({
        px::Spawn::create({
            px::RotateBy::create(kDebrisSpinSeconds, spin),
            px::JumpTo::create(kDebrisJumpSeconds, {static_cast<float>(x + d), kDebrisLandingY}, height, 1),
        }),
        breakOver(scene),
    }));
}

} // namespace

void GameScene::RunNiKuanDongHua(int x, int y) {
    runBreakFrames(*this, "djnikuan%d.png", 1, 8, x, y);
}

void GameScene::RunBingKuan2DongHua(int x, int y) {
    runBreakFrames(*this, "bing2xiao%02d.png", 3, 9, x, y);
}

void GameScene::RunBingKuan1DongHua(int x, int y) {
    runBreakFrames(*this, "bing1xiao%02d.png", 3, 8, x, y);
}

void GameScene::RunDiBan2DongHua(int x, int y) {
    const int lift = y / 2; // whole units
    runDebrisJump(*this, "diban2xiao01.png", x, y, 0, 10, static_cast<float>(lift));
}

void GameScene::RunDiBan1DongHua(int x, int y) {
    runDebrisJump(*this, "diban1xiao01.png", x, y, 20, 40, 0.6f * static_cast<float>(y));
}

void GameScene::RunBingKuanDongHuaOver(px::Node* sprite, bool) {
    sprite->removeFromParent();
}
