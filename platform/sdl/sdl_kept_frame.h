// The last frame's picture kept in a target texture, so that the next frame redraws only where it changed.
#pragma once

#include <atomic>

#include <SDL.h>

#include "platform/render/draw_list.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_quad_renderer.h"

namespace px {

class SdlKeptFrame {
  public:
    // Both must outlive this object.
    SdlKeptFrame(SDL_Renderer* renderer, SdlQuadRenderer& quads);
    ~SdlKeptFrame();
    SdlKeptFrame(const SdlKeptFrame&) = delete;
    SdlKeptFrame& operator=(const SdlKeptFrame&) = delete;

    // Brings the kept picture up to the list: everything after a change of size or mapping or a lost
    // target, else only the areas whose quads changed. False, having drawn nothing, when the renderer
    // cannot draw into a texture.
    bool update(const DrawList& list, const PixelMapping& mapping);
    // Copies the kept picture onto the renderer's own target.
    void show();
    // Pixels the last update drew: the whole frame, the changed areas, or none.
    long lastDrawnPixels() const { return drawnPixels_; }
    SDL_Texture* texture() const { return target_.get(); }

  private:
    static int watchEvents(void* self, SDL_Event* event);
    bool makeTarget(int width, int height);

    SDL_Renderer* renderer_;
    SdlQuadRenderer& quads_;
    SdlTexturePtr target_;
    int width_ = 0, height_ = 0;
    bool unsupported_ = false;
    // A device or target reset loses what the texture held (set from SDL's event watch).
    std::atomic<bool> lost_{true};
    DrawList last_;
    PixelMapping lastMapping_{};
    long drawnPixels_ = 0;
};

} // namespace px
