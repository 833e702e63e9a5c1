// The one frame loop: the backend's input and clock in, fixed 1/60 s game steps out, one drawing a frame.
#pragma once

#include <cstdint>
#include <functional>

namespace px {

class Application;
class Backend;
class Director;

// A display frame takes as long as the backend says (its clock or the display's rate); the game itself
// always advances in whole steps of kStepSeconds, so what happens in play does not depend on the display.
// A backend can call runOneFrame() from its platform's own main loop, or hand control to run().
class FrameLoop {
  public:
    static constexpr double kStepSeconds = 1.0 / 60;
    // A longer frame (a stall, a debugger stop) is counted as this long, so the game never runs many
    // steps to catch up.
    static constexpr double kMaxFrameSeconds = 0.25;
    // The longest sleep while nothing moves; the time slept is then stepped (idle steps cost next to
    // nothing), so that game time keeps pace with the clock.
    static constexpr double kMaxQuietWait = 0.5;

    FrameLoop(Backend& backend, Director& director);

    // Hands the application's surface attributes to the backend and runs its start routine; from then on
    // the application hears about the background. False when the start routine failed.
    bool start(Application& app);

    // One display frame: the backend's pending input and lifecycle events, then as many game steps as
    // the time since the last frame holds (each first runs the work posted to the engine's thread), then
    // one drawing. Nothing steps or draws in the background.
    void runOneFrame();
    // Frames until quit() is asked for, paced by the backend; while nothing moves (and no step hook is set)
    // it sleeps until the next timer or action is due or an event arrives. Returns the process exit code.
    int run();

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // Backends report the application leaving for the background and coming back; each change reaches
    // the application once.
    void setInBackground(bool away);

    // Called before every game step, so that a script can hand in input at an exact step whatever the
    // display's rate (replays); false ends the frame's steps there. Empty for none.
    void setStepHook(std::function<bool()> hook) { stepHook_ = std::move(hook); }

    // After a quiet spell of at most `seconds` spent outside the loop (a platform whose own main loop was
    // paused while nothing was due), steps the time slept, before any input that ended it is handled.
    void stepQuietSpell(double seconds);

    // Game steps run so far.
    uint64_t steps() const { return steps_; }

  private:
    // Whole steps for the time in unstepped_.
    void runDueSteps();
    // Sleeps through a quiet spell, then steps the time slept before any input that woke it is handled.
    void sleepThrough(double seconds);

    Backend& backend_;
    Director& director_;
    Application* app_ = nullptr; // not owned; set by start()
    std::function<bool()> stepHook_;
    double unstepped_ = 0; // seconds of display time not yet turned into game steps
    uint64_t steps_ = 0;
    bool quitting_ = false;
    bool away_ = false;
};

} // namespace px
