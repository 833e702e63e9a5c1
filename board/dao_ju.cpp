// DaoJu: the booster preview icon, its picture and idle animation from its kind's row.
#include "board/dao_ju.h"

#include "board/booster_animations.h"
#include "board/booster_kinds.h"
#include "board/numbered_frames.h"

// Builds the preview icon from its booster's row: picture, turn, resting scale, idle action,
// visibility. It succeeds even without a picture, leaving an empty sprite in its place.
bool DaoJu::init(FruitDaoJu shownKind, FruitType previewed) {
    kind = shownKind;
    fruit = previewed;
    const std::string image = getImgName();
    if (image.empty() || !initWithSpriteFrameName(image)) Sprite::init();
    setAnchorPoint({0.5f, 0.5f});
    const BoosterKind& look = boosterKind(kind);
    if (look.turned) setRotation(90);
    setScaleX(look.scaleX);
    setScaleY(look.scaleY);
    // A pulse starts from the resting scale set above and replaces it as it runs.
    if (px::Action* idle = boosterIdle(look.idle)) runAction(idle);
    if (!look.shown) setVisible(false);
    return true;
}

std::string DaoJu::getImgName() const {
    return numberedName(boosterKind(kind).icon, fruit);
}
