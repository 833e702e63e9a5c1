// SDL start-up and the backend's factories.
#include "platform/sdl/sdl_backend.h"

#include <cmath>

#include <SDL.h>

#include "platform/sdl/sdl_render_view.h"
#include "platform/sdl/sdl_sound_player.h"

namespace px {

SdlVideo::SdlVideo() {
    // Touches and the mouse are separate fingers: no synthetic events either way.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Deliver Android's back key instead of letting the system close the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    ready_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ready_) error_ = SDL_GetError();
}

SdlVideo::~SdlVideo() {
    if (ready_) SDL_Quit();
}

void SdlBackend::setSurfaceAttributes(const SurfaceAttributes& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamples);
}

std::unique_ptr<RenderView> SdlBackend::createView(const std::string& title) {
    return SdlRenderView::open(title, int(std::lround(windowSize_.width)),
                               int(std::lround(windowSize_.height)));
}

std::unique_ptr<SoundPlayer> SdlBackend::createSoundPlayer() {
    return std::make_unique<SdlSoundPlayer>();
}

} // namespace px
