// Drawing a piece of a sprite frame unscaled: glyph cells of a strip, the visible part of a bar.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/transform.h"
#include "platform/render/draw_list.h"
#include "platform/scene/sprite_frame.h"

namespace px {

// Draws `source`, a rectangle of the frame's untrimmed picture in pixels from its top-left corner, with its
// lower-left corner at `at` in node space (y up), one pixel to one unit. Only the part the sheet kept after
// trimming is drawn; nothing at all when that part is empty.
void addFrameQuad(DrawList& list, const SpriteFrame& frame, Rect source, Vec2 at, const Transform& toWorld,
                  Color4B color, BlendMode blend = BlendMode::Alpha);

// The node's colour with the opacity it is drawn at.
inline Color4B drawColor(Color3B color, uint8_t opacity) {
    return {color.r, color.g, color.b, opacity};
}

} // namespace px
