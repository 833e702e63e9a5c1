// The only place the desktop game reads the clock: the time between frames becomes the director's dt.
#include "platform/sdl/sdl_frame_loop.h"

#include <algorithm>

#include <SDL.h>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_render_view.h"

namespace px {

namespace {

// Starts the application, then runs it in real time until a quit event arrives. Each pass of
// FrameLoop::run drains SDL's event queue through handle, which sets the quit flag, reports
// background changes or passes the event on as input; the pass then waits or steps the director by
// the measured time. runSdlFrameLoop checks the start and the window first, so the loop can hold
// plain references.
double secondsSince(Uint64 start) {
    return double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
}

class FrameLoop {
  public:
    FrameLoop(Application& app, SdlRenderView& view) : app_(app), view_(view) {}

    void run() {
        Uint64 last = SDL_GetPerformanceCounter();
        while (!quit_) {
            SDL_Event event;
            while (SDL_PollEvent(&event))
                handle(event);
            if (quit_) break;
            if (!director().isAnimating()) {
                // The null pointer leaves the event in the queue for the poll at the top of the
                // loop. Without one, isAnimating is asked again after 100 ms.
                SDL_WaitEventTimeout(nullptr, 100);
                last = SDL_GetPerformanceCounter(); // the time away is not game time
                continue;
            }
            const double wait = director().getAnimationInterval() - secondsSince(last);
            // SDL_Delay takes whole milliseconds: with 10.7 ms left it is asked for 10, and a
            // remainder of 1 ms or less is not slept. Going round again handles input that came in
            // meanwhile before the step.
            if (wait > 0.001) {
                SDL_Delay(Uint32(wait * 1000));
                continue;
            }
            const float dt = std::min(float(secondsSince(last)), kMaxFrameSeconds);
            // Read before the step, so the time the step takes counts towards the next frame.
            last = SDL_GetPerformanceCounter();
            director().step(dt);
        }
    }

  private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            background(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            background(false);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) background(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) background(false);
            return;
        default:
            input_.handle(event, view_.windowSize(), view_.frameSize());
        }
    }

    // Minimising and the system's background events both arrive; each change is reported once.
    void background(bool away) {
        if (away == away_) return;
        away_ = away;
        if (away)
            app_.enterBackground();
        else
            app_.enterForeground();
    }

    Application& app_;
    SdlRenderView& view_;
    SdlInput input_;
    bool quit_ = false;
    bool away_ = false;
};

} // namespace

int runSdlFrameLoop(Application& app, SdlBackend& backend) {
    // SDL applies GL attributes to windows created afterwards, so they are set before the
    // application starts.
    backend.setSurfaceAttributes(app.surfaceAttributes());
    if (!app.start()) {
        log("The game did not start");
        return 1;
    }
    auto* view = dynamic_cast<SdlRenderView*>(director().getView());
    if (!view) {
        log("The game has no window to run in");
        return 1;
    }
    FrameLoop(app, *view).run();
    return 0;
}

} // namespace px
