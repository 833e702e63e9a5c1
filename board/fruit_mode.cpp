// FruitMode: a piece's pictures, its booster overlay with the creation effect, and its touch reports.
#include "board/fruit_mode.h"

#include "board/board_geometry.h"
#include "board/board_sprites.h"
#include "board/booster_animations.h"
#include "board/booster_kinds.h"
#include "board/numbered_frames.h"
#include "board/obstacle_kinds.h"
#include "board/touch_wiring.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/engine.h"
#include "platform/app/notification_center.h"
#include "platform/input/event_dispatcher.h"

namespace {

// Runs a piece's looks and touches. The type and the carried booster together choose the pictures;
// selection swaps the picture and starts a pulse that StopAll ends. The full SetDaoJu hangs the
// booster's badge on the piece as a tagged child, which SetDJVisible finds again. Touches reach
// the piece through its own listener and leave as notifications, so the piece changes no board
// grid itself.
constexpr float kFlashFrameSeconds = 0.06f;

} // namespace

bool FruitMode::init(FruitType pieceType) {
    type = pieceType;
    const std::string image = getImgName();
    // A missing picture is logged by the engine; the piece still plays, unseen.
    if (image.empty() || !initWithSpriteFrameName(image)) Sprite::init();
    if (type == FruitTypePlaceholder) setVisible(false);

    listener = oneTouchListener(this);
    px::events().addEventListenerWithSceneGraphPriority(listener.get(), this);
    return true;
}

FruitMode::~FruitMode() {
    if (px::Engine::exists()) px::events().removeEventListener(listener.get());
}

std::string FruitMode::getImgName() const {
    if (const char* own = boosterKind(daoJu).piecePicture; *own) return own;
    return typePictureName(type);
}

std::string FruitMode::getSelImgName() const {
    if (const char* own = boosterKind(daoJu).pieceSelected; *own) return own;
    if (type >= FruitTypeFirstFruit && type <= FruitTypeLastDot) return numberedName("sel%02d.png", type);
    return "";
}

void FruitMode::SelectRunDongHua() {
    // A second call would stack another endless pulse on the first.
    if (selected) return;
    selected = true;
    setSpriteFrame(getSelImgName());
    // ScaleBy multiplies: 1.2 in the first cycle, then 0.8 to 0.96.
    runAction(px::RepeatForever::create(
        px::Sequence::create({px::ScaleBy::create(0.2f, 1.2f), px::ScaleTo::create(0.2f, 0.8f)})));
}

void FruitMode::StopAll() {
    setSpriteFrame(getImgName());
    // The pulse must stop before the scale is reset, or its next step would change it again. This
    // ends every action on the piece itself; the overlay runs its own.
    stopAllActions();
    setScale(1.0f);
    selected = false;
    // The link preview may have hidden a line booster's overlay.
    if (isLineBooster(daoJu)) SetDJVisible(true);
}

void FruitMode::SetDaoJu(FruitDaoJu kind, bool quick) {
    daoJu = kind;
    const BoosterKind& look = boosterKind(kind);
    px::Sprite* overlay = frameSprite(numberedName(look.badge, type));
    const px::Size size = getContentSize();
    overlay->setPosition(size.width / 2, size.height / 2);
    if (look.turned) overlay->setRotation(90);
    addChild(overlay, 1, kDaoJuTag);
    // The quick path leaves the badge visible at its created scale with no idle action, and leaves
    // the piece's own picture to the caller.
    if (quick || !look.creationFlash) return;

    // The badge waits hidden during the flash, which lasts 12 frames of 0.06 seconds, 0.72 in all.
    overlay->setVisible(false);
    px::Sprite* effect = frameSprite("createdj1.png");
    effect->setPosition(size.width / 2 - 5, size.height / 2);
    addChild(effect, 2);
    if (*look.piecePicture) setSpriteFrame(getImgName());
    // look refers to a row of the constant table, so the call-back can still read it after this
    // method has returned.
    effect->runAction(px::Sequence::create({numberedFrames("createdj%d.png", 1, 12, kFlashFrameSeconds),
                                            px::CallFuncN::create([overlay, &look](px::Node* node) {
                                                if (!look.shown) {
                                                    overlay->setVisible(false);
                                                    // Scale 0 keeps it unseen even if SetDJVisible(true)
                                                    // is called later.
                                                    overlay->setScale(0);
                                                } else {
                                                    overlay->setVisible(true);
                                                    overlay->setScaleX(look.scaleX);
                                                    overlay->setScaleY(look.scaleY);
                                                    if (px::Action* idle = boosterIdle(look.idle))
                                                        overlay->runAction(idle);
                                                }
                                                node->removeFromParent();
                                            })}));
}

void FruitMode::SetDJVisible(bool visible) {
    if (px::Node* overlay = getChildByTag(kDaoJuTag)) overlay->setVisible(visible);
}

bool FruitMode::ignoresTouch() const {
    return locked || type == FruitTypePlaceholder || type == FruitTypeMao ||
           isObstacleOn(type, ObstacleLayer::Piece);
}

void FruitMode::reportIfInside(const px::Touch& touch) {
    if (ignoresTouch()) return;
    // In the piece's own space its unscaled size is the right area, even while the pulse changes
    // its scale.
    const px::Vec2 local = convertToNodeSpace(touch.getLocation());
    const px::Rect own{{0, 0}, getContentSize()};
    if (own.contains(local)) px::notifications().postNotification("CLICKDOT", this);
}

bool FruitMode::onTouch(px::Touch* touch) {
    reportIfInside(*touch);
    // True even for a touch outside the piece: onMove tests the position again, so a finger
    // sliding onto it later is reported.
    return true;
}

void FruitMode::onMove(px::Touch* touch) {
    reportIfInside(*touch);
}

void FruitMode::onEnd(px::Touch*) {
    // Posted without a position or lock test, so locked pieces report it too.
    px::notifications().postNotification("CLICKEND", this);
}
