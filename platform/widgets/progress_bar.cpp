// The progress display of bar type.
#include "platform/widgets/progress_bar.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/widgets/bar_region.h"
#include "platform/widgets/frame_quad.h"

namespace px {

// Draws a sprite's picture in its place, cut to the stored percentage. Colour, opacity, blending
// and frame are read from the sprite at each draw, so changes to them show at once, whereas the
// size is taken only here.
bool ProgressBar::init(Sprite* sprite) {
    if (!sprite) {
        log("ProgressBar: no sprite to show");
        return false;
    }
    sprite_ = sprite;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressBar::setPercentage(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(DrawList& list, const Transform& toWorld, uint8_t opacity) {
    const SpriteFrame* frame = sprite_->getSpriteFrame();
    if (!frame) return;
    // Product of two 0-255 opacities, with 127 added to round to nearest: 100 and 150 give 15127 /
    // 255 = 59, where plain division gives 58.
    const auto shown = uint8_t((unsigned(opacity) * sprite_->getOpacity() + 127) / 255);
    addBarQuad(list, *frame, barRegion(midpoint_, rate_, percent_ / 100), toWorld,
               drawColor(sprite_->getColor(), shown), sprite_->getBlendMode());
}

} // namespace px
