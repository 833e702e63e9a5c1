// Sprites that fall back to an empty picture, so a missing frame costs one log line and nothing else.
#include "board/board_sprites.h"

px::Sprite* frameSprite(const std::string& frameName) {
    if (px::Sprite* sprite = px::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    return px::Sprite::create();
}

px::Sprite* pictureSprite(const std::string& file) {
    if (px::Sprite* sprite = px::Sprite::create(file)) return sprite;
    return px::Sprite::create();
}

void drawWithoutSmoothing(px::Sprite* sprite) {
    if (px::Texture* texture = sprite->getTexture()) texture->setNearestFilter(true);
}
