// What a platform backend supplies to the engine: its render view and its sound player.
#pragma once

#include <memory>
#include <string>

namespace px {

class RenderView;
class SoundPlayer;

class Backend {
  public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<RenderView> createView(const std::string& title) = 0;
    virtual std::unique_ptr<SoundPlayer> createSoundPlayer() = 0;
    // Headless backends complete asynchronous loads deterministically (one per frame, in request order).
    virtual bool deterministicLoading() const = 0;
};

} // namespace px
