// Turns display frames of any length into whole game steps: an accumulator of the time not yet stepped.
#include "platform/app/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "platform/app/application.h"
#include "platform/app/backend.h"
#include "platform/app/director.h"
#include "platform/app/engine_thread.h"

namespace px {

FrameLoop::FrameLoop(Backend& backend, Director& director) : backend_(backend), director_(director) {}

bool FrameLoop::start(Application& app) {
    backend_.setSurfaceAttributes(app.surfaceAttributes());
    if (!app.start()) return false;
    app_ = &app;
    return true;
}

void FrameLoop::runOneFrame() {
    backend_.pollEvents(*this);
    // Read every frame, so the time spent away or stopped is never game time.
    const double elapsed = std::min(backend_.secondsSinceLastFrame(), kMaxFrameSeconds);
    if (quitting_ || !director_.isAnimating()) return;
    unstepped_ += elapsed;
    runDueSteps();
    director_.drawFrame();
}

void FrameLoop::runDueSteps() {
    while (unstepped_ >= kStepSeconds && !quitting_) {
        if (stepHook_ && !stepHook_()) break;
        // Before every step rather than every frame, so that a replay, which steps one at a time, sees
        // the host's report between the same two steps as the recorded run did.
        runPostedWork();
        director_.update(float(kStepSeconds));
        ++steps_;
        unstepped_ -= kStepSeconds;
    }
}

int FrameLoop::run() {
    while (!quitting_) {
        runOneFrame();
        if (quitting_) break;
        if (!director_.isAnimating()) {
            backend_.waitForNextFrame(0);
            continue;
        }
        // Until the step in which something falls due, less the time already counted towards it; a
        // hair more, so that the sum of the time slept surely reaches that step.
        const double stepsAway = std::ceil(director_.getQuietSeconds() / kStepSeconds - 1e-6);
        const double quiet = stepsAway * kStepSeconds - unstepped_ + 1e-4;
        // A quiet spell shorter than the step after this one is not worth a sleep. A step hook may hand in
        // input at any step (replays, test drivers), so with one nothing is ever known to be quiet.
        if (quiet > 2 * kStepSeconds && !stepHook_)
            sleepThrough(std::min(quiet, kMaxQuietWait));
        else
            backend_.waitForNextFrame(director_.getAnimationInterval());
    }
    return 0;
}

void FrameLoop::sleepThrough(double seconds) {
    backend_.waitForEvent(seconds);
    stepQuietSpell(seconds);
}

void FrameLoop::stepQuietSpell(double seconds) {
    unstepped_ += std::min(backend_.secondsSinceLastFrame(), seconds + kMaxFrameSeconds);
    if (director_.isAnimating()) runDueSteps();
}

void FrameLoop::setInBackground(bool away) {
    if (away == away_) return;
    away_ = away;
    if (!away) director_.setNeedsRedraw(); // the surface may have been lost meanwhile
    if (!app_) return;
    if (away)
        app_->enterBackground();
    else
        app_->enterForeground();
}

} // namespace px
