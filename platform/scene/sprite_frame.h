// A named rectangle of a texture, as packed in a sprite sheet (possibly rotated and trimmed).
#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace px {

class SpriteFrame : public Ref {
  public:
    // rect: in the texture's design units (its texels / texelsPerUnit), top-left origin, unrotated size;
    // offset: centre of the trimmed rect relative to the centre of the original, y up;
    // originalSize: the untrimmed size, which becomes the sprite's content size.
    static SpriteFrame* create(Texture* texture, Rect rect, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {});

    Texture* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    bool rotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }

    bool init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

  private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace px
