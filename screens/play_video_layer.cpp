// The continue-by-video offer: reward icons, the countdown, the slide-in and its three ways out.
#include "screens/play_video_layer.h"

#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "host/tarn_ad_sdk.h"
#include "host/video_watched.h"
#include "launch/progress/settings_keys.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/progress_actions.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/input/event_dispatcher.h"
#include "platform/nodefile/node_file.h"
#include "platform/widgets/loading_bar.h"
#include "screens/board_of.h"
#include "screens/button_sound.h"
#include "screens/node_children.h"
#include "screens/swallow_touches.h"

// The offer that a watched video is credited to, or null. It is not owning, so finish, onExit and
// the destructor each clear it.
PlayVideoLayer* PlayVideoLayer::instance = nullptr;

namespace {

constexpr float kRaise = 23;
constexpr float kCountdownSeconds = 10;
constexpr float kSlideY = 50;
constexpr float kSlideSeconds = 0.2f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kShake = 5;

} // namespace

PlayVideoLayer::~PlayVideoLayer() {
    // Compared with this first, so that an old offer being destroyed does not clear a newer one.
    if (instance == this) instance = nullptr;
}

bool PlayVideoLayer::init() {
    if (!ColorLayer::init()) return false;
    const px::Size size = px::director().getVisibleSize();
    px::Node* root = px::loadNodeFile("videoNode.csb");
    if (!root) return false;
    root->setPosition(size.width / 2, size.height / 2 + kRaise);
    px::layoutNodeFile(root);
    addChild(root);
    // Registered only after the node file has loaded, so a failed init never becomes the current
    // offer.
    instance = this;

    // A timed level offers extra time, any other level extra moves; the file holds the pictures
    // for both.
    const bool timed = saved::isTimedLevel();
    screens::showChild(root, "spmoves", !timed);
    screens::showChild(root, "spmovesicon", !timed);
    screens::showChild(root, "sptimeicon", timed);
    screens::showChild(root, "sptimes", timed);
    screens::wireButton(root, "btPlayVideo", [this](px::Ref* sender) { playVideo(sender); });
    screens::wireButton(root, "btClose", [this](px::Ref* sender) { close(sender); });
    startCountdown(root);
    touchListener = screens::swallowEveryTouch(this);
    return true;
}

void PlayVideoLayer::startCountdown(px::Node* root) {
    // The node file's bar only marks the place; the countdown bar shrinks toward its left end.
    px::Vec2 at;
    if (auto* place = screens::namedChildAs<px::LoadingBar>(root, "progress")) {
        place->setPercent(100);
        place->setVisible(false);
        at = place->getPosition();
    }
    countdownBar = px::ProgressBar::create(frameSprite("video_jindu2.png"));
    countdownBar->setAnchorPoint({0.5f, 0.5f});
    // Midpoint x = 0 fixes the left end, and the change rate {1, 0} lets the width shrink but not
    // the height. After 5 of the 10 seconds the bar is half as long.
    countdownBar->setMidpoint({0, 1});
    countdownBar->setBarChangeRate({1, 0});
    countdownBar->setPosition(at.x - 3, at.y);
    countdownBar->setPercentage(100);
    root->addChild(countdownBar, 100);
    // The countdown runs on the bar itself, so playVideo can stop it without touching the layer's
    // own actions. Running out counts as pressing close, click sound included.
    countdownBar->runAction(px::Sequence::create({
        px::ProgressFromTo::create(kCountdownSeconds, 100, 0),
        px::CallFunc::create([this] { close(nullptr); }),
    }));
}

// Starts one screen width to the right and slides to x = 0. The four shakes of +5, -5, +5 and -5
// add up to zero, so the layer rests at {0, 50} after 0.6 s.
void PlayVideoLayer::onEnter() {
    ColorLayer::onEnter();
    const float w = px::director().getVisibleSize().width;
    setPosition(w, kSlideY);
    runAction(px::Sequence::create({
        px::MoveTo::create(kSlideSeconds, {0, kSlideY}),
        px::MoveBy::create(kShakeSeconds, {kShake, 0}),
        px::MoveBy::create(kShakeSeconds, {-kShake, 0}),
        px::MoveBy::create(kShakeSeconds, {kShake, 0}),
        px::MoveBy::create(kShakeSeconds, {-kShake, 0}),
    }));
}

void PlayVideoLayer::onExit() {
    if (instance == this) instance = nullptr;
    ColorLayer::onExit();
}

// The offer stays open while the video plays. A watched video comes back through
// reportVideoWatched and playOk; the close button still works as the other way out.
void PlayVideoLayer::playVideo(px::Ref*) {
    screens::playButtonSound();
    // The countdown stops for good: the player is watching.
    countdownBar->stopAllActions();
    TarnAdSDK::playVideo();
}

void PlayVideoLayer::close(px::Ref*) {
    screens::playButtonSound();
    finish(0);
}

void PlayVideoLayer::playOk() {
    finish(1);
}

// Called when the host reports a watched video. With no offer open the report is dropped.
void reportVideoWatched() {
    if (PlayVideoLayer* offer = PlayVideoLayer::instance) offer->playOk();
}

// The common end of every way out; ok is 1 for a watched video and 0 for a closed or expired
// offer. The instance and the touch listener go first, so a report arriving while the board reacts
// finds no offer to finish a second time.
void PlayVideoLayer::finish(int ok) {
    if (instance == this) instance = nullptr;
    if (touchListener) px::events().removeEventListener(touchListener.get());
    touchListener.reset();
    // The board is looked up from this layer, so this comes before the layer is removed from its
    // parent.
    if (GameScene* board = screens::boardOf(this)) board->onShowGameOver(ok);
    // Whoever called this (a button, the host) may still be on this object.
    retain();
    // Gives back the extra reference later rather than now, so that removeFromParent, which drops
    // the parent's reference, does not destroy the object in the middle of this call.
    autorelease();
    removeFromParent();
}
