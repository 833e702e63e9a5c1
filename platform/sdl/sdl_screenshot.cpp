// Off-screen drawing on the software renderer, shared by the window and the headless backend.
#include "platform/sdl/sdl_screenshot.h"

#include <cmath>

#include <SDL_image.h>

#include "platform/app/director.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_quad_renderer.h"

namespace px {

// Draws one frame off screen: renderToSurface builds a surface, a software renderer on it and a
// short-lived SdlQuadRenderer, and writeScreenshotPng hands the finished surface to savePng.
// Textures are uploaded afresh for that renderer, so their decoded pixels must still be in memory.
// A failing step logs its reason and gives null or false.
SdlSurfacePtr renderToSurface(const DrawList& list, const Director& director) {
    const Size frame = director.getFrameSize();
    const int w = int(std::lround(frame.width)), h = int(std::lround(frame.height));
    if (w <= 0 || h <= 0) {
        log("screenshot: the frame has no size (%d x %d)", w, h);
        return nullptr;
    }
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        log("screenshot: no %d x %d picture: %s", w, h, SDL_GetError());
        return nullptr;
    }
    SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        log("screenshot: no software renderer: %s", SDL_GetError());
        return nullptr;
    }
    {
        // The inner scope destroys the quad renderer, and with it the SDL textures, while the SDL
        // renderer still exists.
        SdlQuadRenderer quads(renderer.get());
        quads.draw(list, PixelMapping::of(director));
        // Queued drawing must reach the surface before the caller reads it.
        SDL_RenderFlush(renderer.get());
    }
    return surface;
}

bool savePng(SDL_Surface* surface, const std::string& pngPath) {
    if (IMG_SavePNG(surface, pngPath.c_str()) != 0) {
        log("%s: cannot write the screenshot: %s", pngPath.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

bool writeScreenshotPng(const DrawList& list, const Director& director, const std::string& pngPath) {
    const SdlSurfacePtr surface = renderToSurface(list, director);
    return surface && savePng(surface.get(), pngPath);
}

} // namespace px
