// Opening the window, presenting frames on it and reading them back.
#include "platform/sdl/sdl_render_view.h"

#include <cstring>

#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/resources/texture_cache.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/sdl/window_fit.h"

namespace px {

namespace {

// The display's area without task bars and docks; empty when SDL cannot tell, or when the driver has no
// screen of its own (the dummy and offscreen drivers invent one).
Size usableDisplayArea() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return {};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
    return {float(usable.w), float(usable.h)};
}

} // namespace

std::unique_ptr<SdlRenderView> SdlRenderView::open(const std::string& title, int width, int height) {
    const Size usable = usableDisplayArea();
    const Size fitted = fitWindowInside({float(width), float(height)}, usable);
    if (int(fitted.width) != width || int(fitted.height) != height) {
        log("Window %d x %d does not fit the display's usable %d x %d; opening it at %d x %d", width, height,
            int(usable.width), int(usable.height), int(fitted.width), int(fitted.height));
        width = int(fitted.width);
        height = int(fitted.height);
    }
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
      quads_(std::make_unique<SdlQuadRenderer>(renderer_.get(), SdlTextureStore::AfterUpload::ReleasePixels)),
      kept_(std::make_unique<SdlKeptFrame>(renderer_.get(), *quads_)) {}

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
    // Loaded pictures go up at once, not when first drawn: until then their decoded copy would stay in
    // memory (the loading screen reads every sheet long before the board shows).
    const TextureCache& loaded = engine().textures();
    if (loaded.storedCount() != texturesSeen_) {
        texturesSeen_ = loaded.storedCount();
        loaded.forEachTexture([this](Texture& texture) { quads_->prepare(texture); });
    }
    // Into the kept picture, where only what changed is drawn again; straight on the window when the
    // renderer cannot keep one.
    const PixelMapping mapping = PixelMapping::of(director);
    if (kept_->update(list, mapping))
        kept_->show();
    else
        quads_->draw(list, mapping);
    SDL_RenderPresent(renderer_.get());
}

// Read back from the window's own renderer: its textures no longer have the decoded pixels another
// renderer would need.
bool SdlRenderView::screenshot(const DrawList& list, const Director& director, const std::string& pngPath) {
    quads_->draw(list, PixelMapping::of(director));
    const Size frame = frameSize();
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, int(frame.width), int(frame.height), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                         surface->pitch) != 0) {
        log("%s: cannot read the window back: %s", pngPath.c_str(), SDL_GetError());
        return false;
    }
    return savePng(surface.get(), pngPath);
}

} // namespace px
