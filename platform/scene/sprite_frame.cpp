// Sprite frames: a texture rectangle with its packing details.
#include "platform/scene/sprite_frame.h"

#include "platform/core/log.h"

namespace px {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    return make<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    if (!texture) {
        log("SpriteFrame: the texture is null");
        return false;
    }
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // An untrimmed frame is as large as its rectangle.
    originalSize_ = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    return true;
}

} // namespace px
