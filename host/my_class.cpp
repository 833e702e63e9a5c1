// The sprite-fitting and clock helpers.
#include "host/my_class.h"

#include <utility>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/scene/sprite.h"

namespace {

// Fits 480 x 800 pictures to the director's current visible size, builds two-picture menu items
// and packs the local hour into one int. The only state is a replacement clock attached to an
// engine, so it matters only while that engine is the running one.
struct WallClock {
    std::function<std::time_t()> now;
};

} // namespace

void fixWallClock(px::Engine& engine, std::function<std::time_t()> clock) {
    engine.attached<WallClock>().now = std::move(clock);
}

void MyClass::ScaleSprite(px::Sprite* sprite) {
    const px::Size visible = px::director().getVisibleSize();
    const float sx = visible.width / px::kPortraitSize.width, sy = visible.height / px::kPortraitSize.height;
    sprite->setScale(sx > sy ? sx : sy);
}

void MyClass::ScaleSpriteX(px::Sprite* sprite) {
    sprite->setScaleX(px::director().getVisibleSize().width / px::kPortraitSize.width);
}

void MyClass::ScaleSpriteXY(px::Sprite* sprite) {
    const px::Size visible = px::director().getVisibleSize();
    sprite->setScale(visible.width / px::kPortraitSize.width, visible.height / px::kPortraitSize.height);
}

px::MenuItemSprite* MyClass::CreateScaledMenuItem(const std::string& normal, const std::string& pressed,
                                                  px::MenuItem::Callback handler, float scale) {
    px::Sprite* normalSprite = px::Sprite::createWithSpriteFrameName(normal);
    if (!normalSprite) return nullptr;
    px::Sprite* pressedSprite = px::Sprite::createWithSpriteFrameName(pressed);
    if (pressedSprite) {
        const px::Size size = normalSprite->getContentSize();
        pressedSprite->setScale(scale);
        // Half of what the scaling frees on each axis: scale 0.9 on a normal picture of 100 x 40
        // gives (5, 2).
        pressedSprite->setPosition((1 - scale) * size.width / 2, (1 - scale) * size.height / 2);
    }
    return px::MenuItemSprite::create(normalSprite, pressedSprite, std::move(handler));
}

int MyClass::getLocationTime() {
    // Mixing the stored function with nullptr makes a temporary copy, which the reference keeps
    // alive to the end of the method.
    const auto& clock = px::Engine::exists() ? px::engine().attached<WallClock>().now : nullptr;
    const std::time_t now = clock ? clock() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2. The result
    // fits a 32-bit int through the year 2147.
    return (local.tm_year + 1900) * 1000000 + (local.tm_mon + 1) * 10000 + local.tm_mday * 100 +
           local.tm_hour;
}
