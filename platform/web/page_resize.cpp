// The page's new size for the game's window: the canvas and the show-all fit follow at the next frame.
#include "platform/web/page_resize.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/sdl/sdl_render_view.h"
#include "platform/web/frame_pacing.h"

namespace px::web {

void followPageResizes() {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
}

} // namespace px::web

extern "C" EMSCRIPTEN_KEEPALIVE void pomelix_web_resize(int width, int height) {
    auto* view = dynamic_cast<px::SdlRenderView*>(px::director().getView());
    if (!view || width <= 0 || height <= 0) return;
    SDL_Window* window = SDL_GetWindowFromID(view->windowId());
    SDL_SetWindowSize(window, width, height);
    // SDL tells its renderer only of a new size in points: a new pixel ratio alone (a zoom, another
    // screen) resizes the canvas but would leave the drawing in a corner of it.
    SDL_RenderSetViewport(SDL_GetRenderer(window), nullptr);
    px::director().setNeedsRedraw();
    px::web::wakeFrames();
}
