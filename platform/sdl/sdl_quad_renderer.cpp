// Batching of draw-list quads into SDL_RenderGeometry calls.
#include "platform/sdl/sdl_quad_renderer.h"

#include <cmath>

#include "platform/app/director.h"
#include "platform/sdl/sdl_texture_store.h"

namespace px {

namespace {

SDL_BlendMode sdlBlend(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool sameRun(const DrawQuad& a, const DrawQuad& b) {
    return a.texture == b.texture && a.blend == b.blend;
}

SDL_Rect clipRect(const Rect& r) {
    const int x = int(std::lround(r.origin.x)), y = int(std::lround(r.origin.y));
    return {x, y, int(std::lround(r.maxX())) - x, int(std::lround(r.maxY())) - y};
}

} // namespace

PixelMapping PixelMapping::of(const Director& director) {
    const Rect viewport = director.getViewportInPixels();
    const Size visible = director.getVisibleSize();
    const Vec2 scale = visible.width > 0 && visible.height > 0
                           ? Vec2{viewport.size.width / visible.width, viewport.size.height / visible.height}
                           : Vec2{0, 0};
    return {viewport, director.getVisibleOrigin(), scale};
}

SdlQuadRenderer::SdlQuadRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(std::make_shared<SdlTextureStore>(renderer)) {}

SdlQuadRenderer::~SdlQuadRenderer() = default;

void SdlQuadRenderer::draw(const DrawList& list, const PixelMapping& mapping) {
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect clip = clipRect(mapping.viewport);
    SDL_RenderSetClipRect(renderer_, &clip);

    const auto& quads = list.quads();
    size_t runStart = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        if (!sameRun(quads[i], quads[runStart])) {
            flush(quads[runStart]);
            runStart = i;
        }
        append(quads[i], mapping);
    }
    if (!quads.empty()) flush(quads[runStart]);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlQuadRenderer::append(const DrawQuad& quad, const PixelMapping& mapping) {
    const auto base = int(vertices_.size());
    const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    for (const DrawVertex& v : quad.vertices) {
        const Vec2 p = mapping.toPixel(v.position);
        vertices_.push_back(SDL_Vertex{{p.x, p.y}, color, {v.uv.x, v.uv.y}});
    }
    for (int corner : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + corner);
}

void SdlQuadRenderer::flush(const DrawQuad& runStart) {
    SDL_Texture* texture = nullptr;
    if (runStart.texture) {
        texture = textures_->get(*runStart.texture);
        if (texture) SDL_SetTextureBlendMode(texture, sdlBlend(runStart.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(runStart.blend));
    }
    // A texture that failed to upload draws nothing rather than a white block.
    if (texture || !runStart.texture) {
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace px
