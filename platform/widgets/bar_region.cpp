// The visible part of a bar picture for a fill fraction.
#include "platform/widgets/bar_region.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/frame_quad.h"

namespace px {
namespace {

// [start, end] of one axis, of the given extent around the midpoint, kept within 0-1.
std::pair<float, float> axisSpan(float midpoint, float extent) {
    const float start = std::clamp(midpoint - extent / 2, 0.0f, 1.0f - extent);
    return {start, start + extent};
}

} // namespace

Rect barRegion(Vec2 midpoint, Vec2 rate, float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    const auto extent = [fraction](float r) { return std::clamp((1 - r) + fraction * r, 0.0f, 1.0f); };
    const auto [minX, maxX] = axisSpan(midpoint.x, extent(rate.x));
    const auto [minY, maxY] = axisSpan(midpoint.y, extent(rate.y));
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

void addBarQuad(DrawList& list, const SpriteFrame& frame, Rect region, const Transform& toWorld,
                Color4B color, BlendMode blend) {
    const Size size = frame.originalSize();
    const Rect source{{region.minX() * size.width, (1 - region.maxY()) * size.height},
                      {region.size.width * size.width, region.size.height * size.height}};
    addFrameQuad(list, frame, source, {region.minX() * size.width, region.minY() * size.height}, toWorld,
                 color, blend);
}

} // namespace px
