// The loading screen: its nodes, the asynchronous sheet loading, the creeping bar and the hand-over.
#include "launch/load_scene.h"

#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "host/my_class.h"
#include "host/tarn_ad_sdk.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/progress_actions.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "screens/level_scene.h"
#include "screens/menu_scene.h"
#include "screens/scene_holding.h"
#include "screens/show_scene.h"

namespace {

// Drives a loading layer in two modes from one repeating tick. In launch mode the set-up queues
// the pictures, their completions register the sheets and the last one sets `loaded`; in level
// mode the flag is set at once. The tick moves the bar one percent at a time until it sees the
// flag, then stops itself and lets an action sequence fill the bar and call the hand-over, which
// shows the menu, the board or the level select.
constexpr const char* kTickKey = "update";
constexpr float kTickSeconds = 0.2f;
constexpr float kFillSeconds = 1.2f;
constexpr int kAdPlace = 1;
constexpr int kDotCount = 4;
constexpr float kDotGap = 10;
constexpr const char* kLastImageName = "OVER";

// The launch loads, in this order; completions come back in the same order, so "OVER" comes last.
struct ImageLoad {
    const char* file;
    const char* name;
};
constexpr ImageLoad kLaunchImages[] = {
    {"menu.png", "menu"},     {"dlg.png", "dlg"},       {"ui.png", "ui"},
    {"effect.png", "effect"}, {"sprite.png", "sprite"}, {"pausetitle.png", ""},
    {"gamebk.jpg", ""},       {"menubk.jpg", ""},       {"levelbk.jpg", kLastImageName},
};

} // namespace

px::Scene* LoadScene::createScene(int mode) {
    return screens::sceneHolding<LoadScene>(mode);
}

bool LoadScene::init(int mode) {
    // Tested before the base set-up, so nothing is built or scheduled for an unknown mode.
    if (mode != kLaunchMode && mode != kLevelMode) {
        px::log("The loading screen has no mode %d", mode);
        return false;
    }
    if (!Layer::init()) return false;
    loadMode = mode;
    loaded = false;
    // Must be read before showAdFrame and addScreenNodes run, since both place their nodes from
    // it.
    screenSize = px::director().getVisibleSize();

    px::Sprite* background = pictureSprite("menubackground.jpg");
    background->setPosition(screenSize.width / 2, screenSize.height / 2);
    MyClass::ScaleSpriteXY(background);
    addChild(background, 0);

    if (mode == kLevelMode && TarnAdSDK::canNativeAd(kAdPlace) == 1) showAdFrame();
    addScreenNodes();
    schedule(
        kTickKey, [this](float dt) { update(dt); }, kTickSeconds);
    // Level mode has no pictures to wait for, so its first tick, 0.2 seconds in, already starts
    // the fill.
    if (mode != kLaunchMode)
        loaded = true;
    else
        requestImages();
    return true;
}

void LoadScene::addScreenNodes() {
    const float w = screenSize.width, h = screenSize.height;
    px::Sprite* caption = pictureSprite("loading.png");
    caption->setPosition(w / 2 - 25, h / 2 + 30);
    addChild(caption, 0);

    px::Node* previous = caption;
    for (int i = 0; i < kDotCount; ++i) {
        px::Sprite* dot = pictureSprite("dian.png");
        // Half the width of the node before, plus the gap: a node 100 wide at x 200 puts the next
        // dot at 200 + 50 + 10 = 260. The chain starts at the caption, so moving the caption moves
        // the dots with it.
        dot->setPosition(previous->getPositionX() + previous->getContentSize().width / 2 + kDotGap,
                         previous->getPositionY());
        addChild(dot, 0);
        previous = dot;
    }

    px::Sprite* barFrame = pictureSprite("jdt1.png");
    barFrame->setPosition(w / 2 + 2, h / 2 - 66);
    addChild(barFrame, 0);

    progress = px::ProgressBar::create(pictureSprite("jdt2.png"));
    // The fixed point is the left edge and only x changes, so the bar grows from left to right at
    // full height.
    progress->setMidpoint({0, 0.5f});
    progress->setBarChangeRate({1, 0});
    progress->setPercentage(0);
    progress->setPosition(w / 2, h / 2 - 60);
    // Order 2 puts the moving bar over its frame at 0 and under the cover at 3.
    addChild(progress, 2);

    px::Sprite* barCover = pictureSprite("jdtshang.png");
    barCover->setPosition(w / 2 + 2, h / 2 - 62);
    addChild(barCover, 3);
}

void LoadScene::requestImages() {
    // The callbacks hold the token weakly: a shared copy would keep it alive after the layer, and
    // the expired test would then let `this` be used when it is gone.
    const std::weak_ptr<char> alive = alive_;
    for (const ImageLoad& image : kLaunchImages) {
        px::textures().addImageAsync(image.file,
                                     [this, alive, name = std::string(image.name)](px::Texture* t) {
                                         if (!alive.expired()) LoadSprite(t, name);
                                     });
    }
}

void LoadScene::LoadSprite(px::Texture* texture, const std::string& name) {
    // Tested before the texture, so a last picture that failed to load still ends the loading
    // instead of leaving the bar creeping.
    if (name == kLastImageName) {
        loaded = true;
        return;
    }
    // A picture that failed to load was logged by the cache; its sheet stays unregistered.
    if (name.size() < 2 || !texture) return;
    // The name "menu" reads menu.plist. Pictures listed with an empty name have returned above, as
    // they have no sheet to register.
    px::frames().addSpriteFramesWithFile(name + ".plist", texture);
}

void LoadScene::showAdFrame() {
    px::Sprite* frame = pictureSprite("AdKuang.png");
    const px::Size size = frame->getContentSize();
    // Half the height is added here and taken off again in the host call below, so the host is
    // given the screen's middle plus 80 whatever the height of the picture.
    frame->setPosition(screenSize.width / 2, screenSize.height / 2 + 80 + size.height / 2);
    frame->setVisible(false);
    addChild(frame, 0);
    TarnAdSDK::ShowNativeAd(size.width, size.height, frame->getPositionY() - size.height / 2, kAdPlace);
}

void LoadScene::update(float) {
    if (!loaded) {
        // One percent per 0.2-second tick, so ten seconds of loading show 50 percent.
        progress->setPercentage(progress->getPercentage() + 1);
        return;
    }
    // Without this the next tick would find `loaded` still set and start a second fill and
    // hand-over, because the sequence below takes 1.2 seconds.
    unschedule(kTickKey);
    if (loadMode == kLaunchMode && TarnAdSDK::canNativeAd(kAdPlace) == 0) showAdFrame();
    progress->runAction(px::Sequence::create({
        px::ProgressTo::create(kFillSeconds, 100),
        px::CallFunc::create([this] { handOver(); }),
    }));
}

void LoadScene::handOver() {
    // Either mode may have asked for the native ad, so it is hidden ahead of both exits.
    TarnAdSDK::HideNAtiveAd();
    if (loadMode == kLevelMode) {
        // A level whose entries leave nothing to play (the reader has logged why) opens no board.
        px::Scene* board = GameScene::createScene();
        screens::showScene(board ? board : LevelScene::createScene());
        return;
    }
    TarnAdSDK::onLoadAds();
    screens::showScene(MenuScene::createScene());
}

void screens::showLevelLoading() {
    showScene(LoadScene::createScene(LoadScene::kLevelMode));
}
