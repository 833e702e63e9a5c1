// Turns display frames of any length into whole game steps: an accumulator of the time not yet stepped.
#include "platform/app/frame_loop.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/app/backend.h"
#include "platform/app/director.h"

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
    while (unstepped_ >= kStepSeconds && !quitting_) {
        if (stepHook_ && !stepHook_()) break;
        director_.update(float(kStepSeconds));
        ++steps_;
        unstepped_ -= kStepSeconds;
    }
    director_.drawFrame();
}

int FrameLoop::run() {
    while (!quitting_) {
        runOneFrame();
        if (!quitting_)
            backend_.waitForNextFrame(director_.isAnimating() ? director_.getAnimationInterval() : 0);
    }
    return 0;
}

void FrameLoop::setInBackground(bool away) {
    if (away == away_) return;
    away_ = away;
    if (!app_) return;
    if (away)
        app_->enterBackground();
    else
        app_->enterForeground();
}

} // namespace px
