// SDL start-up, the backend's factories and its side of the frame loop.
#include "platform/sdl/sdl_backend.h"

#include <cmath>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/sdl/sdl_render_view.h"
#include "platform/sdl/sdl_sound_player.h"

namespace px {

namespace {

// Background and quit events arrive whether or not the window is shown.
constexpr Uint32 kBackgroundWaitMs = 100;

bool isPlayerInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_KEYUP:
        return true;
    default:
        return false;
    }
}

// The window's picture may be gone or the wrong size: the next frame is drawn even if unchanged.
bool losesContents(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        return true;
    default:
        return false;
    }
}

} // namespace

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

SdlBackend::SdlBackend(SdlBackendOptions options)
    : options_(options), lastFrame_(SDL_GetPerformanceCounter()) {}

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
    return SdlRenderView::open(title, int(std::lround(options_.windowSize.width)),
                               int(std::lround(options_.windowSize.height)));
}

std::unique_ptr<SoundPlayer> SdlBackend::createSoundPlayer() {
    return std::make_unique<SdlSoundPlayer>();
}

void SdlBackend::pollEvents(FrameLoop& loop) {
    auto* view = dynamic_cast<SdlRenderView*>(director().getView());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            loop.quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            loop.setInBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            loop.setInBackground(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) loop.setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) loop.setInBackground(false);
            if (losesContents(event.window.event)) director().setNeedsRedraw();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            director().setNeedsRedraw();
            break;
        default:
            if (view && options_.playerInput && isPlayerInput(event))
                input_.handle(event, view->windowSize(), view->frameSize());
        }
    }
}

double SdlBackend::secondsSinceLastFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = double(now - lastFrame_) / double(SDL_GetPerformanceFrequency());
    lastFrame_ = now;
    return seconds;
}

void SdlBackend::waitForEvent(double seconds) {
    // Rounded up, so the loop wakes when the next timer is due, not just before.
    SDL_WaitEventTimeout(nullptr, int(std::ceil(seconds * 1000)));
}

void SdlBackend::waitForNextFrame(double interval) {
    if (interval <= 0) {
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
        return;
    }
    const double spent =
        double(SDL_GetPerformanceCounter() - lastFrame_) / double(SDL_GetPerformanceFrequency());
    if (interval - spent > 0.001) SDL_Delay(Uint32((interval - spent) * 1000));
}

} // namespace px
