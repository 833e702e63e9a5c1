// FruitMuBiao: a goal counter's icon, count and tick, and the pulses that show progress.
#include "board/fruit_mu_biao.h"

#include "board/board_geometry.h"
#include "board/board_sprites.h"
#include "board/obstacle_kinds.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"

namespace {

// Draws one goal counter and counts it down. init builds icon, label and tick, and mode chooses
// between the panel's and the top bar's sizes; SetAddFen takes off one unit and swaps the label
// for the tick at zero. Both pulses share the animating flag, so one never starts during another.
struct TopBarLook {
    float iconScale;
    float labelLift; // the label's centre above the icon's bottom edge
};

TopBarLook topBarLook(FruitType type) {
    if (type == FruitTypeMao) return {0.65f, 8};
    if (const ObstacleKind* obstacle = obstacleKind(type))
        return {obstacle->topBarIconScale, obstacle->topBarLabelLift};
    return {0.65f, 12};
}

float panelIconScale(FruitType type) {
    const ObstacleKind* obstacle = obstacleKind(type);
    return obstacle ? obstacle->panelIconScale : 0.6f;
}

} // namespace

bool FruitMuBiao::init(FruitType goalType, int goalCount, int mode) {
    if (!Node::init()) return false;
    type = goalType;
    animating = false;
    count = startCount = goalCount;

    icon = frameSprite(getImgName());
    icon->setScale(panelIconScale(type));
    addChild(icon);
    const px::Size iconSize = icon->getContentSize();

    if (mode == 1) {
        countLabel = px::DigitLabel::create(":" + std::to_string(count), "targemubianscore.png", 17, 23);
        if (countLabel) countLabel->setPosition(iconSize.width / 2 + 10, 0);
    } else {
        countLabel = px::DigitLabel::create(std::to_string(count), "targetnumber.png", 13, 19);
        const TopBarLook look = topBarLook(type);
        icon->setScale(look.iconScale);
        // The lift is measured from the bottom edge of the unscaled icon: for a height of 60 and a
        // lift of 12, the label sits at 12 - 30 = -18.
        if (countLabel) countLabel->setPosition(0, look.labelLift - iconSize.height / 2);
    }
    // Without its label the counter still counts and shows the tick.
    if (countLabel) {
        countLabel->setAnchorPoint({0.5f, 0.5f});
        countLabel->setScale(0.8f);
        addChild(countLabel);
    }

    tick = pictureSprite("duigou.png");
    tick->setPosition(5, -15);
    tick->setVisible(false);
    addChild(tick);
    return true;
}

std::string FruitMuBiao::getImgName() const {
    return typePictureName(type);
}

void FruitMuBiao::SetAddFen() {
    if (count > 0) {
        // Collectibles get their own bigger pulse when they arrive.
        if (!animating && type != FruitTypeMao) pulseIcon(0.2f);
        --count;
        if (countLabel) countLabel->setString(std::to_string(count));
    }
    // Tested after the decrement, so the call that takes count from 1 to 0 shows the tick; further
    // calls change nothing.
    if (!tick->isVisible() && count <= 0) {
        tick->setVisible(true);
        if (countLabel) countLabel->setVisible(false);
    }
}

void FruitMuBiao::RunDongHua() {
    if (count >= 1 && !animating) pulseIcon(0.4f);
}

void FruitMuBiao::pulseIcon(float growth) {
    animating = true;
    // Callers check animating first: read in mid-pulse, this scale would be an enlarged one and
    // become the new rest size. From 0.65, a growth of 0.4 gives 1.05 and back.
    const float rest = icon->getScale();
    icon->runAction(
        px::Sequence::create({px::ScaleTo::create(0.2f, rest + growth), px::ScaleTo::create(0.2f, rest),
                              px::CallFunc::create([this] { animating = false; })}));
}
