// Opening the window and presenting frames on it.
#include "platform/sdl/sdl_render_view.h"

#include "platform/core/log.h"
#include "platform/sdl/sdl_screenshot.h"

namespace px {

std::unique_ptr<SdlRenderView> SdlRenderView::open(const std::string& title, int width, int height) {
    SdlWindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        log("Cannot open the window: %s", SDL_GetError());
        return nullptr;
    }
    SdlRendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        log("Cannot draw in the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderView>(std::move(window), std::move(renderer));
}

SdlRenderView::SdlRenderView(SdlWindowPtr window, SdlRendererPtr renderer)
    : window_(std::move(window)), renderer_(std::move(renderer)),
      quads_(std::make_unique<SdlQuadRenderer>(renderer_.get())) {}

SdlRenderView::~SdlRenderView() = default;

Size SdlRenderView::frameSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {float(w), float(h)};
}

Size SdlRenderView::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {float(w), float(h)};
}

void SdlRenderView::present(const DrawList& list, const Director& director) {
    quads_->draw(list, PixelMapping::of(director));
    SDL_RenderPresent(renderer_.get());
}

bool SdlRenderView::screenshot(const DrawList& list, const Director& director, const std::string& pngPath) {
    return writeScreenshotPng(list, director, pngPath);
}

} // namespace px
