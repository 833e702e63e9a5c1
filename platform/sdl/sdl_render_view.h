// The desktop window: an SDL window with an accelerated renderer (software when there is none).
#pragma once

#include <memory>
#include <string>

#include "platform/app/render_view.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_kept_frame.h"
#include "platform/sdl/sdl_quad_renderer.h"

namespace px {

class SdlRenderView final : public RenderView {
  public:
    // Size in window points; high-DPI screens give more pixels. Null, with a log line, when it cannot open.
    static std::unique_ptr<SdlRenderView> open(const std::string& title, int width, int height);
    SdlRenderView(SdlWindowPtr window, SdlRendererPtr renderer);
    ~SdlRenderView() override;

    Size frameSize() const override;
    void present(const DrawList& list, const Director& director) override;
    bool screenshot(const DrawList& list, const Director& director, const std::string& pngPath) override;

    // Window size in SDL's window coordinates, the space of mouse events.
    Size windowSize() const;
    uint32_t windowId() const { return SDL_GetWindowID(window_.get()); }
    size_t lastDrawCalls() const { return quads_->lastDrawCalls(); }
    long lastDrawnPixels() const { return kept_->lastDrawnPixels(); }

  private:
    SdlWindowPtr window_;
    SdlRendererPtr renderer_;
    uint64_t texturesSeen_ = 0;              // the texture cache's stored count at the last upload pass
    std::unique_ptr<SdlQuadRenderer> quads_; // declared after the renderer: its textures go first
    std::unique_ptr<SdlKeptFrame> kept_;
};

} // namespace px
