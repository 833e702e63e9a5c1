// The headless backend's factories.
#include "platform/headless/headless_backend.h"

#include "platform/headless/headless_sound_player.h"

namespace px {

// Hands out views that share one hook object, created empty here so it can be filled later. A rate
// that is zero, negative or NaN becomes 60, because the frame time divides by it.
HeadlessBackend::HeadlessBackend(Size frame, double framesPerSecond)
    : frame_(frame), framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : 60),
      hook_(std::make_shared<ScreenshotHook>()) {}

std::unique_ptr<RenderView> HeadlessBackend::createView(const std::string&) {
    return std::make_unique<HeadlessView>(frame_, hook_);
}

std::unique_ptr<SoundPlayer> HeadlessBackend::createSoundPlayer() {
    return std::make_unique<HeadlessSoundPlayer>();
}

} // namespace px
