// Draws a frame's draw list on an SDL renderer: one SDL_RenderGeometry call per run of texture and blend.
#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/core/geometry.h"
#include "platform/render/draw_list.h"
#include "platform/sdl/sdl_texture_store.h"

namespace px {

class Director;

// Design (world) coordinates, y up, to the renderer's pixels, y down, over the director's viewport.
struct PixelMapping {
    Rect viewport;    // pixels, from the top-left
    Vec2 worldOrigin; // world point at the viewport's lower-left corner
    Vec2 scale;       // pixels per design unit

    static PixelMapping of(const Director& director);
    Vec2 toPixel(Vec2 world) const {
        return {viewport.origin.x + (world.x - worldOrigin.x) * scale.x,
                viewport.origin.y + viewport.size.height - (world.y - worldOrigin.y) * scale.y};
    }
    // The whole pixels a world rectangle touches, and those with one more on each side for filtering.
    SDL_Rect touchedPixels(const Rect& world) const;
    SDL_Rect coveringPixels(const Rect& world) const;
    bool operator==(const PixelMapping&) const = default;
};

class SdlQuadRenderer {
  public:
    // The renderer must outlive this object.
    explicit SdlQuadRenderer(SDL_Renderer* renderer, SdlTextureStore::AfterUpload afterUpload =
                                                         SdlTextureStore::AfterUpload::KeepPixels);
    ~SdlQuadRenderer();
    SdlQuadRenderer(const SdlQuadRenderer&) = delete;
    SdlQuadRenderer& operator=(const SdlQuadRenderer&) = delete;

    // Clears the whole target to black (the letterbox borders) and draws the list clipped to the viewport.
    void draw(const DrawList& list, const PixelMapping& mapping);
    // Redraws only these pixel areas of a target that holds an earlier frame drawn with the same mapping:
    // each is filled black and the quads reaching into it are drawn clipped to it. Returns the pixels drawn.
    long drawAreas(const DrawList& list, const PixelMapping& mapping, const std::vector<SDL_Rect>& areas);
    // Uploads the texture now rather than when it is first drawn.
    void prepare(const Texture& texture) { textures_->get(texture); }
    // SDL_RenderGeometry calls made by the last draw.
    size_t lastDrawCalls() const { return drawCalls_; }
    const SdlTextureStore& textures() const { return *textures_; }

  private:
    // SDL's software renderer steps through the texels of a clipped scaled copy from the clip's edge, so a
    // scaled picture cut by an area would be sampled a little off the whole frame's: there, areas grow
    // to take such pictures whole (and areas that then meet become one).
    std::vector<SDL_Rect> wholeScaledCopies(const DrawList& list, const PixelMapping& mapping,
                                            std::vector<SDL_Rect> areas) const;
    // The quads that reach into the clip rectangle, drawn clipped to it.
    void drawQuads(const DrawList& list, const PixelMapping& mapping, const SDL_Rect& clip);
    void append(const DrawQuad& quad, const PixelMapping& mapping);
    void appendGrid(const SDL_Vertex (&corners)[4], int across, int up, bool fan);
    void flush(const DrawQuad& runStart);

    SDL_Renderer* renderer_;
    // SDL's software rasteriser overflows on large textured triangles (wrong texels, then crashes), so
    // there big quads are drawn as a grid of smaller ones.
    bool splitLargeQuads_ = false;
    std::shared_ptr<SdlTextureStore> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    size_t drawCalls_ = 0;
    bool refusalLogged_ = false;
};

} // namespace px
