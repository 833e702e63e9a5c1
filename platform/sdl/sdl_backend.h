// The desktop backend: SDL2 window, renderer and SDL2_mixer sound behind the engine's Backend contract,
// and SDL's event queue and performance counter as the frame loop's input and clock.
#pragma once

#include <string>

#include <SDL.h>

#include "platform/app/application.h"
#include "platform/app/backend.h"
#include "platform/core/geometry.h"
#include "platform/sdl/sdl_input.h"

namespace px {

// SDL's video and events for the life of the process. Make it before the engine and drop it after, so
// every window and renderer is gone before SDL shuts down.
class SdlVideo {
  public:
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }

  private:
    bool ready_ = false;
    std::string error_;
};

struct SdlBackendOptions {
    Size windowSize = kPortraitSize; // window points
    // Loads completed one per frame on the main thread, as headless: recordings and replays need the
    // screens to change at the same step on every machine.
    bool deterministicLoading = false;
    // False while a replay plays: the mouse and touches must not add to the recorded input.
    bool playerInput = true;
};

class SdlBackend final : public Backend {
  public:
    explicit SdlBackend(SdlBackendOptions options = {});

    // Null, with a log line, when the window cannot open.
    std::unique_ptr<RenderView> createView(const std::string& title) override;
    std::unique_ptr<SoundPlayer> createSoundPlayer() override;
    bool deterministicLoading() const override { return options_.deterministicLoading; }

    // The GL-backed renderers honour them.
    void setSurfaceAttributes(const SurfaceAttributes& attributes) override;
    // SDL_QUIT quits; minimising, restoring and the system's background events move the application to
    // and from the background; the rest is input for the engine.
    void pollEvents(FrameLoop& loop) override;
    double secondsSinceLastFrame() override;
    void waitForNextFrame(double interval) override;
    void waitForEvent(double seconds) override;

  private:
    SdlBackendOptions options_;
    SdlInput input_;
    Uint64 lastFrame_;
};

} // namespace px
