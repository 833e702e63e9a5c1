// The frame dialogs' shared set-up, button pop-in and closing steps.
#include "screens/dialog_frame.h"

#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "host/tarn_ad_sdk.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/input/event_dispatcher.h"
#include "platform/nodefile/node_file.h"
#include "screens/board_of.h"
#include "screens/button_sound.h"
#include "screens/level_scene.h"
#include "screens/node_children.h"
#include "screens/show_scene.h"
#include "screens/swallow_touches.h"

namespace {

// Carries a dialog from its node file to its removal. initFrame loads the layout and settles the
// ad mode, addButton leaves buttons at scale zero, and RunAction pops them in. actionCount tracks
// the running pop-ins; when the last one ends, the board is told once that the dialog is open.
// closeDialog makes up for a report not yet sent, then unblocks the board and removes the dialog.
constexpr float kSwellSeconds = 0.1f;
constexpr float kSwellEase = 1.35f;
constexpr float kSquashSeconds = 0.1f;
constexpr float kWobbleSeconds = 1.0f / 15;
constexpr float kSettleSeconds = 1.0f / 30;
constexpr float kSettlePeriod = 0.3f;

} // namespace

// Mode 1 asks for the ad layout and falls back to 0 when canNativeAd returns 0; other modes load
// the plain file.
bool DialogFrame::initFrame(int wantedAdMode, const DialogLayout& layout) {
    if (!ColorLayer::init()) return false;
    adMode = wantedAdMode;
    actionCount = 0;
    notified = false;
    size = px::director().getVisibleSize();
    if (TarnAdSDK::canNativeAd(layout.adPlace) == 0 && adMode == 1) adMode = 0;

    node_ = px::loadNodeFile(adMode == 1 ? layout.adFile : layout.plainFile);
    if (!node_) return false;
    node_->setPosition(size.width / 2, size.height / 2 + layout.raise);
    px::layoutNodeFile(node_);
    addChild(node_);

    // Never drawn: its height is the height of the host's ad band.
    px::Sprite* banner = pictureSprite("adBanner.png");
    const float bannerHeight = banner->getContentSize().height;
    banner->setPosition(size.width / 2, bannerHeight / 2);
    addChild(banner);
    banner->setVisible(false);
    if (adMode == 1) requestNativeAd(layout.adPlace, bannerHeight);
    return true;
}

void DialogFrame::requestNativeAd(int place, float bannerHeight) {
    px::Node* frame = screens::namedChild(node_, "adkuang");
    if (!frame) return;
    frame->setVisible(false);
    const px::Size box = frame->getContentSize();
    // With the frame's centre at 400, a height of 200 and a banner of 90, the band starts at 400 +
    // 100 - 90 = 410 and ends at 500.
    const float y = node_->convertToWorldSpace(frame->getPosition()).y;
    // A band of the banner's height hanging from the frame's top edge.
    TarnAdSDK::ShowNativeAd(box.width, y + box.height / 2 - bannerHeight, bannerHeight, place);
}

void DialogFrame::swallowTouches() {
    touchListener = screens::swallowEveryTouch(this);
}

void DialogFrame::onEnter() {
    ColorLayer::onEnter();
    size = px::director().getVisibleSize();
}

// A name that is not found gives null, which RunAction ignores, so the result can be passed on
// unchecked.
px::Button* DialogFrame::addButton(const std::string& name, px::Button::ClickListener handler) {
    px::Button* button = screens::wireButton(node_, name, std::move(handler));
    if (button) button->setScale(0);
    return button;
}

void DialogFrame::RunAction(px::Node* node, float delay) {
    if (!node) return;
    const float s = popScale;
    ++actionCount;
    // For s = 1 the width and height swing between 1.15 and 0.85, then ever closer to 1; the whole
    // pop takes 0.6 seconds after the delay.
    node->runAction(px::Sequence::create({
        px::DelayTime::create(delay),
        px::CallFuncN::create([](px::Node* target) { target->setScale(0); }),
        px::EaseInOut::create(px::ScaleTo::create(kSwellSeconds, 0.5f), kSwellEase),
        px::ScaleTo::create(kSquashSeconds, s + 0.15f, s - 0.15f),
        px::ScaleTo::create(kSquashSeconds, s - 0.15f, s + 0.15f),
        px::ScaleTo::create(kWobbleSeconds, s + 0.05f, s - 0.05f),
        px::ScaleTo::create(kWobbleSeconds, s - 0.05f, s + 0.05f),
        px::ScaleTo::create(kWobbleSeconds, s + 0.03f, s - 0.03f),
        px::ScaleTo::create(kWobbleSeconds, s - 0.03f, s + 0.03f),
        px::EaseElasticOut::create(px::ScaleTo::create(kSettleSeconds, s), kSettlePeriod),
        px::CallFuncN::create([this](px::Node* target) { RunActionOver(target, true); }),
    }));
}

void DialogFrame::RunActionOver(px::Node*, bool) {
    if (--actionCount > 0) return;
    actionCount = 0;
    // afterPopIn runs again for each later batch of pop-ins, the report does not.
    if (!notified) {
        notified = true;
        if (GameScene* board = screens::boardOf(this)) notifyOpened(*board);
    }
    afterPopIn();
}

void DialogFrame::closeDialog() {
    screens::playButtonSound();
    beforeClose();
    // Looked up while the dialog still has a parent, because boardOf climbs from there.
    GameScene* board = screens::boardOf(this);
    // Closed before the pop-in ended: the report goes out now, ahead of onTouchResume, which hides
    // the native ad.
    if (!notified) {
        notified = true;
        if (board) board->onDlgActionOver();
    }
    if (touchListener) px::events().removeEventListener(touchListener.get());
    touchListener.reset();
    if (board) board->onTouchResume();
    // The button handler that called this goes on running on this object.
    retain();
    autorelease();
    removeFromParent();
}

void DialogFrame::closeAndReplay() {
    // Closing comes first, so a board that is found resumes the director before the scene changes.
    closeDialog();
    screens::showLevelLoading();
}

void DialogFrame::closeToLevelSelect() {
    closeDialog();
    screens::showScene(LevelScene::createScene());
}
