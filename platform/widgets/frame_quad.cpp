// Drawing a piece of a sprite frame unscaled, mapped through trimming and the sheet's rotation.
#include "platform/widgets/frame_quad.h"

#include <algorithm>

namespace px {
namespace {

// Where the trimmed pixels sit in the untrimmed picture (top-left origin); the offset's y points up.
Rect trimmedRect(const SpriteFrame& frame) {
    const Size original = frame.originalSize();
    const Size kept = frame.rect().size;
    return {{(original.width - kept.width) / 2 + frame.offset().x,
             (original.height - kept.height) / 2 - frame.offset().y},
            kept};
}

Rect intersection(Rect a, Rect b) {
    const float minX = std::max(a.minX(), b.minX()), maxX = std::min(a.maxX(), b.maxX());
    const float minY = std::max(a.minY(), b.minY()), maxY = std::min(a.maxY(), b.maxY());
    if (maxX <= minX || maxY <= minY) return {};
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

// A point of the trimmed picture (top-left origin, upright) to texture uv. Rotated frames are stored
// turned a quarter clockwise: the picture's left edge runs along the top of the stored block.
Vec2 textureUv(const SpriteFrame& frame, Vec2 inTrimmed) {
    const Rect rect = frame.rect();
    const Vec2 pixel = frame.rotated() ? Vec2{rect.size.height - inTrimmed.y, inTrimmed.x} : inTrimmed;
    const Size texture = frame.texture()->size();
    return {(rect.origin.x + pixel.x) / texture.width, (rect.origin.y + pixel.y) / texture.height};
}

} // namespace

void addFrameQuad(DrawList& list, const SpriteFrame& frame, Rect source, Vec2 at, const Transform& toWorld,
                  Color4B color, BlendMode blend) {
    const Texture* texture = frame.texture();
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    const Rect trimmed = trimmedRect(frame);
    const Rect shown = intersection(source, trimmed);
    if (shown.size.width <= 0) return;
    // Node-space lower-left of the shown part: x as in the picture, y flipped against the source's bottom.
    const Vec2 bottomLeft{at.x + shown.minX() - source.minX(), at.y + source.maxY() - shown.maxY()};
    const float w = shown.size.width, h = shown.size.height;
    const Vec2 topLeftInTrimmed = shown.origin - trimmed.origin;

    DrawQuad quad;
    quad.texture = texture;
    quad.blend = blend;
    quad.color = color;
    const Vec2 corners[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}}; // picture offsets of bl, br, tr, tl
    for (int i = 0; i < 4; ++i) {
        const Vec2 local{bottomLeft.x + corners[i].x, bottomLeft.y + h - corners[i].y};
        quad.vertices[i] = {toWorld.apply(local), textureUv(frame, topLeftInTrimmed + corners[i])};
    }
    list.add(quad);
}

} // namespace px
