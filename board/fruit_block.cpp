// FruitBlock: a land tile or ice overlay that changes its picture with each hit and asks to go at the last.
#include "board/fruit_block.h"

#include <cstdio>

#include "platform/app/engine.h"
#include "platform/app/notification_center.h"

bool FruitBlock::init(FruitType blockType, int hits) {
    type = blockType;
    count = startCount = hits;
    const std::string image = getImgByCount();
    if (image.empty() || !initWithSpriteFrameName(image)) Sprite::init();
    return true;
}

std::string FruitBlock::getImgByCount() const {
    const char* pattern = nullptr;
    if (type == FruitTypeLand) pattern = "land%d.png";
    if (type == FruitTypeIce) pattern = "ice%d.png";
    if (type == FruitTypeMao) return "djmao.png";
    if (type == FruitTypePlaceholder) pattern = "fruit%d.png";
    if (!pattern) return "";
    char name[32];
    std::snprintf(name, sizeof name, pattern, count);
    return name;
}

void FruitBlock::Update() {
    --count;
    if (count == 0) {
        px::notifications().postNotification("FruitBlockRemove", this);
        return;
    }
    setSpriteFrame(getImgByCount());
}
