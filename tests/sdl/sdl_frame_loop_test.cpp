// The desktop frame loop on SDL's dummy video driver: start-up, background and foreground reported once
// each, input through the real event queue, and quitting.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/app/render_view.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener.h"
#include "platform/scene/scene.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Drives the real frame loop from events queued up front and compares the order of the
// application's callbacks. The fixture selects SDL's dummy drivers, and run opens the video,
// builds an engine, pushes the events, then starts the loop and returns its exit code. The
// application notes each callback as a string in one list, and a key listener registered during
// start adds key releases to the same list. A start that returns false gives 1 without the loop
// being run.
class RecordingApp final : public px::Application {
  public:
    std::vector<std::string> calls;
    bool startResult = true;

    px::SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool start() override {
        calls.push_back("start");
        px::director().setView(px::engine().backend().createView("loop test"));
        px::director().runWithScene(px::Scene::create());
        auto* keys = px::KeyListener::create();
        keys->onKeyReleased = [this](int code) { calls.push_back("key " + std::to_string(code)); };
        px::events().addEventListenerWithFixedPriority(keys, 1);
        return startResult;
    }
    void enterBackground() override { calls.push_back("background"); }
    void enterForeground() override { calls.push_back("foreground"); }
};

SDL_Event event(Uint32 type, Uint8 windowEvent = 0, SDL_Keycode key = 0) {
    // SDL_Event is a union, so just the member that belongs to the type is filled in; the rest
    // stays zero.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) e.window.event = windowEvent;
    if (type == SDL_KEYUP) e.key.keysym.sym = key;
    return e;
}

class SdlFrameLoop : public testing::Test {
  protected:
    SdlFrameLoop() { setenv("SDL_VIDEODRIVER", "dummy", 1), setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~SdlFrameLoop() override { unsetenv("SDL_VIDEODRIVER"), unsetenv("SDL_AUDIODRIVER"); }

    // The events wait in SDL's queue before the loop starts.
    int run(RecordingApp& app, std::vector<SDL_Event> events) {
        // Declared before the engine so that it is destroyed after it, and opened before the
        // pushes because they need SDL's event queue.
        px::SdlVideo video;
        EXPECT_TRUE(video.ready()) << video.error();
        px::EngineOptions options;
        options.contentRoot = POMELIX_CONTENT_DIR;
        options.backend = std::make_unique<px::SdlBackend>(px::SdlBackendOptions{{240, 400}});
        px::Engine engine(std::move(options));
        for (SDL_Event& e : events)
            SDL_PushEvent(&e);
        if (!engine.loop().start(app)) return 1;
        return engine.loop().run();
    }
};

TEST_F(SdlFrameLoop, ReportsEachTripToTheBackgroundOnceAndEndsOnQuit) {
    RecordingApp app;
    const int code =
        run(app, {event(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED), event(SDL_APP_WILLENTERBACKGROUND),
                  event(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED), event(SDL_APP_DIDENTERFOREGROUND),
                  event(SDL_KEYUP, 0, SDLK_ESCAPE), event(SDL_QUIT)});
    EXPECT_EQ(code, 0);
    // Minimising and the app's own background event describe one trip, so the four window and app
    // events give two callbacks. Escape arrives as key code 6, and quitting adds no entry.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"start", "background", "foreground", "key 6"}));
}

TEST_F(SdlFrameLoop, AStartThatFailsEndsTheRunWithAnError) {
    RecordingApp app;
    app.startResult = false;
    EXPECT_EQ(run(app, {}), 1);
}

} // namespace
