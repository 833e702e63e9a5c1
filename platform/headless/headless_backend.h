// The backend for tests and automated play: no window, no audio device, loads completed deterministically.
#pragma once

#include <memory>

#include "platform/app/backend.h"
#include "platform/core/geometry.h"
#include "platform/headless/headless_view.h"

namespace px {

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(Size frame = kPortraitSize);

    std::unique_ptr<RenderView> createView(const std::string& title) override;
    std::unique_ptr<SoundPlayer> createSoundPlayer() override;
    bool deterministicLoading() const override { return true; }

    // How views of this backend draw screenshots; applies to views already made too.
    void setScreenshotHook(ScreenshotHook hook) { *hook_ = std::move(hook); }

  private:
    Size frame_;
    std::shared_ptr<ScreenshotHook> hook_;
};

} // namespace px
