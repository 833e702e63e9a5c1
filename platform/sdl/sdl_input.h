// SDL input events to the engine's touches (in design coordinates) and its back key.
#pragma once

#include <map>
#include <utility>

#include <SDL.h>

#include "platform/core/geometry.h"

namespace px {

class SdlInput {
  public:
    // windowSize: the window in SDL's window coordinates (mouse events); frameSize: its pixels (what the
    // director maps). False when the event is not input.
    bool handle(const SDL_Event& event, Size windowSize, Size frameSize);

  private:
    // A finger is (touch device, finger); the left mouse button is one more finger of its own device.
    using FingerKey = std::pair<SDL_TouchID, SDL_FingerID>;
    int beginFinger(FingerKey key);
    void touch(Uint32 type, FingerKey key, Vec2 pixel);

    std::map<FingerKey, int> fingers_; // to the engine's touch ids, the smallest free one first
};

} // namespace px
