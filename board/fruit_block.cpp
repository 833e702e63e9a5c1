// FruitBlock: an obstacle block that changes its picture with each hit and asks to go at the last.
#include "board/fruit_block.h"

#include "board/numbered_frames.h"
#include "board/obstacle_kinds.h"
#include "platform/app/engine.h"
#include "platform/app/notification_center.h"

// Shows a block by its remaining hits. init stores type and count before choosing a picture,
// because getImgByCount reads both; Update lowers the count, then either swaps the picture or
// posts the removal.
bool FruitBlock::init(FruitType blockType, int hits) {
    type = blockType;
    count = startCount = hits;
    const std::string image = getImgByCount();
    if (image.empty() || !initWithSpriteFrameName(image)) Sprite::init();
    return true;
}

std::string FruitBlock::getImgByCount() const {
    if (const ObstacleKind* obstacle = obstacleKind(type)) return numberedName(obstacle->blockPicture, count);
    if (type == FruitTypeMao) return "djmao.png";
    if (type == FruitTypePlaceholder) return numberedName("fruit%d.png", count);
    return "";
}

void FruitBlock::Update() {
    --count;
    if (count == 0) {
        // With count 1 the hit gives 0: the block keeps its last picture until an observer removes
        // it.
        px::notifications().postNotification("FruitBlockRemove", this);
        return;
    }
    setSpriteFrame(getImgByCount());
}
