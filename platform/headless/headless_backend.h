// The backend for tests and automated play: no window, no audio device, loads completed deterministically,
// and a virtual clock whose display frames all last one period of the chosen rate.
#pragma once

#include <memory>

#include "platform/app/backend.h"
#include "platform/core/geometry.h"
#include "platform/headless/headless_view.h"

namespace px {

class HeadlessBackend : public Backend {
  public:
    // At the default 60 frames a second, every frame is exactly one game step.
    explicit HeadlessBackend(Size frame = kPortraitSize, double framesPerSecond = 60);

    std::unique_ptr<RenderView> createView(const std::string& title) override;
    std::unique_ptr<SoundPlayer> createSoundPlayer() override;
    bool deterministicLoading() const override { return true; }

    void setSurfaceAttributes(const SurfaceAttributes&) override {}
    // Input comes straight from the code driving the engine, so there is nothing to collect.
    void pollEvents(FrameLoop&) override {}
    double secondsSinceLastFrame() override { return 1 / framesPerSecond_; }
    void waitForNextFrame(double) override {}

    // How views of this backend draw screenshots; applies to views already made too.
    void setScreenshotHook(ScreenshotHook hook) { *hook_ = std::move(hook); }

  private:
    Size frame_;
    double framesPerSecond_;
    std::shared_ptr<ScreenshotHook> hook_;
};

} // namespace px
