// The desktop backend: SDL2 window, renderer and SDL2_mixer sound behind the engine's Backend contract.
#pragma once

#include <string>

#include "platform/app/application.h"
#include "platform/app/backend.h"
#include "platform/core/geometry.h"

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

class SdlBackend final : public Backend {
  public:
    // windowSize in window points.
    explicit SdlBackend(Size windowSize = kPortraitSize) : windowSize_(windowSize) {}

    // Asked for before the window exists (the GL-backed renderers honour them).
    void setSurfaceAttributes(const SurfaceAttributes& attributes);
    // Null, with a log line, when the window cannot open.
    std::unique_ptr<RenderView> createView(const std::string& title) override;
    std::unique_ptr<SoundPlayer> createSoundPlayer() override;
    bool deterministicLoading() const override { return false; }

  private:
    Size windowSize_;
};

} // namespace px
