// Touch, mouse and key translation; every finger is dispatched on its own, in event order.
#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener.h"

namespace px {

namespace {

// Not a real device id: SDL uses -1 for synthetic mouse touches and 0 is never handed out.
constexpr SDL_TouchID kMouseDevice = -2;
constexpr SDL_FingerID kMouseFinger = 0;

} // namespace

int SdlInput::beginFinger(FingerKey key) {
    int id = 0;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& held) { return held.second == id; }))
        ++id;
    fingers_[key] = id;
    return id;
}

void SdlInput::touch(Uint32 type, FingerKey key, Vec2 pixel) {
    const Vec2 world = director().pixelToWorld(pixel);
    if (type == SDL_FINGERDOWN) {
        // A repeated down for a finger already held would strand its first touch; end that one first.
        if (auto held = fingers_.find(key); held != fingers_.end()) {
            events().touchCancelled(held->second, world);
            fingers_.erase(held);
        }
        events().touchBegan(beginFinger(key), world);
        return;
    }
    const auto held = fingers_.find(key);
    if (held == fingers_.end()) return; // a move or lift of a finger that went down before we looked
    const int id = held->second;
    if (type == SDL_FINGERMOTION) {
        events().touchMoved(id, world);
        return;
    }
    fingers_.erase(held);
    events().touchEnded(id, world);
}

bool SdlInput::handle(const SDL_Event& event, Size windowSize, Size frameSize) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        if (f.touchId == SDL_MOUSE_TOUCHID) return false;
        touch(f.type, {f.touchId, f.fingerId}, {f.x * frameSize.width, f.y * frameSize.height});
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
        if (event.button.which == SDL_TOUCH_MOUSEID) return false;
        const bool motion = event.type == SDL_MOUSEMOTION;
        if (!motion && event.button.button != SDL_BUTTON_LEFT) return false;
        if (motion && !(event.motion.state & SDL_BUTTON_LMASK)) return false;
        const float sx = windowSize.width > 0 ? frameSize.width / windowSize.width : 1;
        const float sy = windowSize.height > 0 ? frameSize.height / windowSize.height : 1;
        const Vec2 pixel = motion ? Vec2{event.motion.x * sx, event.motion.y * sy}
                                  : Vec2{event.button.x * sx, event.button.y * sy};
        const Uint32 type = motion                              ? SDL_FINGERMOTION
                            : event.type == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN
                                                                : SDL_FINGERUP;
        touch(type, {kMouseDevice, kMouseFinger}, pixel);
        return true;
    }
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            events().keyReleased(kKeyBack);
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace px
