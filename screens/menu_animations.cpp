// The main menu's living pictures: the breathing play button and the blinking eyes.
#include "board/board_sprites.h"
#include "platform/actions/animate.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/interval_actions.h"
#include "screens/menu_scene.h"

namespace {

constexpr float kBreathPause = 1.0f;
constexpr float kBlinkFrameSeconds = 0.15f;
constexpr float kBlinkPause = 2.5f;
// In the girl sprite's own coordinates, so the eyes stay on her face wherever she is placed.
const px::Vec2 kEyesInGirl{210, 224};

} // namespace

// One round lasts 1.9 s: the pause of 1 s, then 0.9 s in which one axis stretches while the other
// shrinks, less each time. The scales are absolute and end at 1, so the button is expected to rest
// at scale 1 and each round starts from the same shape.
void MenuScene::runPlayBreathing(px::Node* play) {
    if (!play) return;
    play->runAction(px::RepeatForever::create(px::Sequence::create({
        px::DelayTime::create(kBreathPause),
        px::ScaleTo::create(0.18f, 1.1f, 0.85f),
        px::ScaleTo::create(0.18f, 0.9f, 1.15f),
        px::ScaleTo::create(0.12f, 31.0f / 30, 0.95f),
        px::ScaleTo::create(0.12f, 29.0f / 30, 1.05f),
        px::ScaleTo::create(0.12f, 1.02f, 0.97f),
        px::ScaleTo::create(0.12f, 0.98f, 1.03f),
        px::EaseElasticOut::create(px::ScaleTo::create(0.06f, 1.0f), 0.3f),
    })));
}

// Every call adds another pair of eyes with its own endless blink, so one call per girl sprite is
// enough.
void MenuScene::RunEyeDongHua() {
    if (!girlSprite) return;
    px::Sprite* eyes = frameSprite("eyes1.png");
    eyes->setPosition(kEyesInGirl);
    girlSprite->addChild(eyes, 1);

    px::Animation* blink = px::Animation::create();
    // The frames run closed and back through the same pictures, five at 0.15 s, so a blink takes
    // 0.75 s and with its pause repeats every 3.25 s. Starting and ending on the sprite's own
    // picture avoids a jump.
    for (const char* picture : {"eyes1.png", "eyes2.png", "eyes3.png", "eyes2.png", "eyes1.png"})
        blink->addSpriteFrameWithFile(picture);
    blink->setDelayPerUnit(kBlinkFrameSeconds);
    blink->setRestoreOriginalFrame(true);
    eyes->runAction(px::RepeatForever::create(
        px::Sequence::create({px::Animate::create(blink), px::DelayTime::create(kBlinkPause)})));
}
