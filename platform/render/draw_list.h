// Rendering as data: the frame's textured quads in drawing order, consumed by a backend or a test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"

namespace px {

class Texture;

enum class BlendMode : uint8_t {
    Alpha,    // source over
    Additive, // glows, particles
};

struct DrawVertex {
    Vec2 position; // world (design) coordinates, y up
    Vec2 uv;       // 0..1 in the texture, v down
    bool operator==(const DrawVertex&) const = default;
};

struct DrawQuad {
    const Texture* texture = nullptr; // nullptr: a solid colour quad
    BlendMode blend = BlendMode::Alpha;
    Color4B color;          // multiplied into the texture; alpha carries the opacity
    DrawVertex vertices[4]; // bottom-left, bottom-right, top-right, top-left
    bool operator==(const DrawQuad&) const = default;
};

// The world rectangle a quad's corners span.
Rect quadBounds(const DrawQuad& quad);

class DrawList {
  public:
    void clear() { quads_.clear(); }
    // Quads wholly outside this world rectangle are dropped as they are added: none of them would show,
    // and a paged screen keeps most of its pages off the screen.
    void setCullRect(std::optional<Rect> rect) { cull_ = rect; }
    void add(const DrawQuad& quad) {
        if (!cull_ || overlaps(quadBounds(quad), *cull_)) quads_.push_back(quad);
    }
    const std::vector<DrawQuad>& quads() const { return quads_; }
    size_t size() const { return quads_.size(); }
    // The same quads in the same order: the same picture.
    bool sameQuads(const DrawList& other) const { return quads_ == other.quads_; }
    // Consecutive quads sharing texture and blend: the draw calls a batching backend makes.
    size_t batchCount() const;

  private:
    static bool overlaps(const Rect& bounds, const Rect& rect) {
        return bounds.maxX() > rect.minX() && bounds.minX() < rect.maxX() && bounds.maxY() > rect.minY() &&
               bounds.minY() < rect.maxY();
    }

    std::vector<DrawQuad> quads_;
    std::optional<Rect> cull_;
};

} // namespace px
