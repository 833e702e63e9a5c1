// What a platform backend supplies to the engine: its render view, its sound player, and its side of the
// frame loop (input, clock and pacing). docs/adding-a-backend.md walks through filling it in.
#pragma once

#include <memory>
#include <string>

namespace px {

class FrameLoop;
class RenderView;
class SoundPlayer;
struct SurfaceAttributes;

class Backend {
  public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<RenderView> createView(const std::string& title) = 0;
    virtual std::unique_ptr<SoundPlayer> createSoundPlayer() = 0;
    // Headless backends complete asynchronous loads deterministically (one per frame, in request order).
    virtual bool deterministicLoading() const = 0;

    // Asked for before the view exists; a backend without such a choice ignores it.
    virtual void setSurfaceAttributes(const SurfaceAttributes& attributes) = 0;
    // Hands the input that arrived since the last frame to the engine's event dispatcher, and reports
    // quitting and trips to the background to the loop.
    virtual void pollEvents(FrameLoop& loop) = 0;
    // Seconds since the previous call: the real clock, or the display period of a virtual one.
    virtual double secondsSinceLastFrame() = 0;
    // Blocking loops only: returns when the next frame is due, `interval` seconds after the last began;
    // with 0 (the application is in the background) it may sleep until an event arrives.
    virtual void waitForNextFrame(double interval) = 0;
    // Blocking loops only: returns when an event arrives or after `seconds`, whichever is first. The loop
    // calls it when nothing on the screen can move before then. A backend that cannot block (a browser's
    // frame call-back) leaves it empty; its unchanged frames are still not drawn.
    virtual void waitForEvent(double /*seconds*/) {}
};

} // namespace px
