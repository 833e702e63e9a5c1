// The visible part of a bar picture for a fill fraction, shared by the progress display and the bar widget.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/transform.h"
#include "platform/render/draw_list.h"
#include "platform/scene/sprite_frame.h"

namespace px {

// In content coordinates 0-1 (y up). Each axis shows (1 - rate) + fraction * rate of the picture, centred on
// the midpoint and slid back inside the picture: midpoint (0, y) with rate (1, 0) fills from the left edge.
Rect barRegion(Vec2 midpoint, Vec2 rate, float fraction);

// Draws that region of the frame at its place in the picture, cropped rather than scaled.
void addBarQuad(DrawList& list, const SpriteFrame& frame, Rect region, const Transform& toWorld,
                Color4B color, BlendMode blend = BlendMode::Alpha);

} // namespace px
