// Batching of draw-list quads into SDL_RenderGeometry calls.
#include "platform/sdl/sdl_quad_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/app/director.h"
#include "platform/core/log.h"

namespace px {

namespace {

// Batches quads by texture and blend mode. draw walks the list in order; append maps each quad to
// pixels and adds its vertices and indices to two shared buffers, and flush submits and empties
// those buffers when the texture or blend mode changes. Quads are not reordered, so overlapping
// ones keep their stacking. On a software renderer, large textured quads are cut into a grid, and
// quarter-turned ones get a centre vertex in each cell.
SDL_BlendMode sdlBlend(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Only neighbours are merged: textures A, A, B, A make three runs, as joining the last A to the
// first two would draw it under B.
bool sameRun(const DrawQuad& a, const DrawQuad& b) {
    return a.texture == b.texture && a.blend == b.blend;
}

// The largest side, in pixels, of a textured piece the software rasteriser is given.
constexpr float kMaxSoftwarePiece = 512;

SDL_FPoint lerp(SDL_FPoint a, SDL_FPoint b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A scaled frame puts edges a rounding error short of a pixel's edge (1919.9999 for 1920). SDL's rectangle
// copy truncates its corners, which left a dark row under every such edge: such a point is put on the edge.
float onPixelEdge(float v) {
    const float edge = std::round(v);
    return std::abs(v - edge) < 1.0f / 64 ? edge : v;
}

float distance(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// True when the picture's horizontal runs up or down the screen: a quarter turn. SDL's software renderer
// takes two triangles that make an upright rectangle for a plain copy and loses such a turn, so those quads
// are drawn as four triangles round their centre instead.
bool quarterTurned(const SDL_Vertex (&corners)[4]) {
    const float dx = std::abs(corners[1].position.x - corners[0].position.x);
    const float dy = std::abs(corners[1].position.y - corners[0].position.y);
    const bool upright = std::min(dx, dy) <= 0.001f * std::max(dx, dy);
    const float du = std::abs(corners[1].tex_coord.x - corners[0].tex_coord.x);
    const float dv = std::abs(corners[1].tex_coord.y - corners[0].tex_coord.y);
    // An edge that runs across both the screen and the texture is unturned: true against true.
    // After a quarter turn dx is 0 and dy 100 while du still exceeds dv, so false against true
    // reports it.
    return upright && (dx > dy) != (du > dv);
}

// An upright rectangle on the screen showing an upright, unflipped rectangle of the texture: what SDL's
// software renderer can copy as a rectangle (a plain game's SDL_RenderCopy).
bool copiesAsRectangle(const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight, const SDL_Vertex& topRight,
                       const SDL_Vertex& bottomLeft) {
    const SDL_FPoint a = topLeft.position, b = bottomRight.position;
    const SDL_FPoint s = topLeft.tex_coord, t = bottomRight.tex_coord;
    return topRight.position.x == b.x && topRight.position.y == a.y && bottomLeft.position.x == a.x &&
           bottomLeft.position.y == b.y && a.x < b.x && a.y < b.y && topRight.tex_coord.x == t.x &&
           topRight.tex_coord.y == s.y && bottomLeft.tex_coord.x == s.x && bottomLeft.tex_coord.y == t.y &&
           s.x <= t.x && s.y <= t.y;
}

// A textured quad that SDL's software renderer copies as a rectangle with a texel grid of another size.
bool scaledCopy(const DrawQuad& quad, const PixelMapping& mapping) {
    if (!quad.texture) return false;
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = mapping.toPixel(quad.vertices[i].position);
        corners[i] = SDL_Vertex{{p.x, p.y}, {}, {quad.vertices[i].uv.x, quad.vertices[i].uv.y}};
    }
    if (!copiesAsRectangle(corners[3], corners[1], corners[2], corners[0])) return false;
    const float texelsAcross =
        (corners[1].tex_coord.x - corners[0].tex_coord.x) * float(quad.texture->width());
    const float texelsUp = (corners[0].tex_coord.y - corners[3].tex_coord.y) * float(quad.texture->height());
    const float across = corners[1].position.x - corners[0].position.x;
    const float up = corners[0].position.y - corners[3].position.y;
    return std::abs(across - texelsAcross) > 0.01f || std::abs(up - texelsUp) > 0.01f;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Where the i-th of n lines of a grid falls between two edges, as a share of the way. The pieces of a
// rectangle copy meet on a whole pixel: the copy truncates its corners, so pieces that met between two
// pixels left a dark row or column between them.
float gridLine(float from, float to, int i, int n, bool onPixels) {
    const float share = float(i) / float(n);
    if (!onPixels || i == 0 || i == n) return share;
    return (std::round(from + (to - from) * share) - from) / (to - from);
}

// 512 pixels give 1 piece, 513 give 2 and 1300 give 3. A zero length still gives 1, so appendGrid
// does not divide by zero.
int piecesAlong(float length) {
    return std::max(1, int(std::ceil(length / kMaxSoftwarePiece)));
}

// Rounds the edges, not the size: x 10.4 with width 20.4 ends at 30.8, so the clip runs from 10 to
// 31, where a rounded width would stop at 30.
SDL_Rect clipRect(const Rect& r) {
    const int x = int(std::lround(r.origin.x)), y = int(std::lround(r.origin.y));
    return {x, y, int(std::lround(r.maxX())) - x, int(std::lround(r.maxY())) - y};
}

} // namespace

PixelMapping PixelMapping::of(const Director& director) {
    const Rect viewport = director.getViewportInPixels();
    const Size visible = director.getVisibleSize();
    // With no visible area the scale is zero, which avoids dividing by zero and puts every point
    // on the viewport's lower-left corner.
    const Vec2 scale = visible.width > 0 && visible.height > 0
                           ? Vec2{viewport.size.width / visible.width, viewport.size.height / visible.height}
                           : Vec2{0, 0};
    return {viewport, director.getVisibleOrigin(), scale};
}

SDL_Rect PixelMapping::touchedPixels(const Rect& world) const {
    const Vec2 a = toPixel({world.minX(), world.maxY()}), b = toPixel({world.maxX(), world.minY()});
    const int x = int(std::floor(std::min(a.x, b.x))), y = int(std::floor(std::min(a.y, b.y)));
    return {x, y, int(std::ceil(std::max(a.x, b.x))) - x, int(std::ceil(std::max(a.y, b.y))) - y};
}

SDL_Rect PixelMapping::coveringPixels(const Rect& world) const {
    const SDL_Rect touched = touchedPixels(world);
    return {touched.x - 1, touched.y - 1, touched.w + 2, touched.h + 2};
}

// The store needs a shared_ptr owner, because its get calls shared_from_this.
SdlQuadRenderer::SdlQuadRenderer(SDL_Renderer* renderer, SdlTextureStore::AfterUpload afterUpload)
    : renderer_(renderer), textures_(std::make_shared<SdlTextureStore>(renderer, afterUpload)) {
    SDL_RendererInfo info{};
    splitLargeQuads_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlQuadRenderer::~SdlQuadRenderer() = default;

void SdlQuadRenderer::draw(const DrawList& list, const PixelMapping& mapping) {
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawQuads(list, mapping, clipRect(mapping.viewport));
    SDL_RenderSetClipRect(renderer_, nullptr);
}

long SdlQuadRenderer::drawAreas(const DrawList& list, const PixelMapping& mapping,
                                const std::vector<SDL_Rect>& areas) {
    drawCalls_ = 0;
    long drawn = 0;
    const SDL_Rect viewport = clipRect(mapping.viewport);
    for (const SDL_Rect& area : splitLargeQuads_ ? wholeScaledCopies(list, mapping, areas) : areas) {
        SDL_Rect clip{};
        // The letterbox outside the viewport stays black from the last whole drawing.
        if (!SDL_IntersectRect(&area, &viewport, &clip)) continue;
        drawn += long(clip.w) * clip.h;
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &clip);
        drawQuads(list, mapping, clip);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    return drawn;
}

std::vector<SDL_Rect> SdlQuadRenderer::wholeScaledCopies(const DrawList& list, const PixelMapping& mapping,
                                                         std::vector<SDL_Rect> areas) const {
    std::vector<SDL_Rect> scaled;
    for (const DrawQuad& quad : list.quads())
        if (scaledCopy(quad, mapping)) scaled.push_back(mapping.touchedPixels(quadBounds(quad)));
    for (bool grew = true; grew;) {
        grew = false;
        for (SDL_Rect& area : areas)
            for (const SDL_Rect& picture : scaled)
                if (SDL_HasIntersection(&area, &picture)) {
                    const SDL_Rect both = unite(area, picture);
                    if (!SDL_RectEquals(&both, &area)) area = both, grew = true;
                }
        for (size_t a = 0; a < areas.size(); ++a)
            for (size_t b = a + 1; b < areas.size(); ++b)
                if (SDL_HasIntersection(&areas[a], &areas[b])) {
                    areas[a] = unite(areas[a], areas[b]);
                    areas.erase(areas.begin() + std::ptrdiff_t(b));
                    grew = true;
                    b = a;
                }
    }
    return areas;
}

void SdlQuadRenderer::drawQuads(const DrawList& list, const PixelMapping& mapping, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer_, &clip);
    const DrawQuad* runStart = nullptr;
    for (const DrawQuad& quad : list.quads()) {
        const SDL_Rect reach = mapping.coveringPixels(quadBounds(quad));
        if (!SDL_HasIntersection(&reach, &clip)) continue;
        if (runStart && !sameRun(quad, *runStart)) {
            flush(*runStart);
            runStart = nullptr;
        }
        if (!runStart) runStart = &quad;
        append(quad, mapping);
    }
    if (runStart) flush(*runStart);
}

void SdlQuadRenderer::append(const DrawQuad& quad, const PixelMapping& mapping) {
    const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = mapping.toPixel(quad.vertices[i].position);
        corners[i] = SDL_Vertex{{p.x, p.y}, color, {quad.vertices[i].uv.x, quad.vertices[i].uv.y}};
    }
    const bool split = splitLargeQuads_ && quad.texture;
    appendGrid(corners, split ? piecesAlong(distance(corners[0].position, corners[1].position)) : 1,
               split ? piecesAlong(distance(corners[0].position, corners[3].position)) : 1,
               split && quarterTurned(corners));
}

// Corners bottom-left, bottom-right, top-right, top-left; points and texture coordinates are interpolated
// between them, which is exact for the parallelograms sprites make.
void SdlQuadRenderer::appendGrid(const SDL_Vertex (&corners)[4], int across, int up, bool fan) {
    const auto base = int(vertices_.size());
    const bool copied = copiesAsRectangle(corners[3], corners[1], corners[2], corners[0]);
    for (int j = 0; j <= up; ++j) {
        const float t = gridLine(corners[0].position.y, corners[3].position.y, j, up, copied);
        for (int i = 0; i <= across; ++i) {
            const float s = gridLine(corners[0].position.x, corners[1].position.x, i, across, copied);
            const auto at = [&](auto member) {
                return lerp(lerp(corners[0].*member, corners[1].*member, s),
                            lerp(corners[3].*member, corners[2].*member, s), t);
            };
            const SDL_FPoint p = at(&SDL_Vertex::position);
            vertices_.push_back(SDL_Vertex{
                {onPixelEdge(p.x), onPixelEdge(p.y)}, corners[0].color, at(&SDL_Vertex::tex_coord)});
        }
    }
    const int row = across + 1;
    for (int j = 0; j < up; ++j)
        for (int i = 0; i < across; ++i) {
            const int bottomLeft = base + j * row + i, bottomRight = bottomLeft + 1;
            const int topLeft = bottomLeft + row, topRight = topLeft + 1;
            if (!fan) {
                // Listed top-left first with the diagonal to the bottom-right, SDL's software renderer copies
                // an upright pair as a rectangle, many times faster than as triangles. The copy takes the
                // texture from the top-left corner's point to the bottom-right one's, so a flipped picture
                // keeps the order that SDL draws as triangles.
                if (copiesAsRectangle(vertices_[size_t(topLeft)], vertices_[size_t(bottomRight)],
                                      vertices_[size_t(topRight)], vertices_[size_t(bottomLeft)]))
                    indices_.insert(indices_.end(),
                                    {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
                else
                    indices_.insert(indices_.end(),
                                    {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
                continue;
            }
            const SDL_Vertex& a = vertices_[size_t(bottomLeft)];
            const SDL_Vertex& b = vertices_[size_t(topRight)];
            const int centre = int(vertices_.size());
            vertices_.push_back(SDL_Vertex{lerp(a.position, b.position, 0.5f), a.color,
                                           lerp(a.tex_coord, b.tex_coord, 0.5f)});
            for (int corner : {bottomLeft, bottomRight, centre, bottomRight, topRight, centre, topRight,
                               topLeft, centre, topLeft, bottomLeft, centre})
                indices_.push_back(corner);
        }
}

void SdlQuadRenderer::flush(const DrawQuad& runStart) {
    SDL_Texture* texture = nullptr;
    if (runStart.texture) {
        texture = textures_->get(*runStart.texture);
        // SDL takes the blend mode from the texture when there is one and from the renderer
        // otherwise. It is set for each run because one texture can appear with both modes.
        if (texture) SDL_SetTextureBlendMode(texture, sdlBlend(runStart.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(runStart.blend));
    }
    // A texture that failed to upload draws nothing rather than a white block.
    if (texture || !runStart.texture) {
        const int result = SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()),
                                              indices_.data(), int(indices_.size()));
        // A refused call drops every quad of its run; said once, as it would repeat every frame.
        if (result != 0 && !refusalLogged_) {
            log("SDL_RenderGeometry refused a run of %zu vertices: %s", vertices_.size(), SDL_GetError());
            refusalLogged_ = true;
        }
        ++drawCalls_;
    }
    // Emptied even when nothing was drawn, or the skipped quads would join the next run.
    vertices_.clear();
    indices_.clear();
}

} // namespace px
