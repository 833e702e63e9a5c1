// Time keeping shared by every timed action and the once-only step of instant actions.
#include "platform/actions/action.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace px {

bool IntervalAction::initWithDuration(float duration) {
    // Written as a negated test so that NaN is refused too; zero passes.
    if (!(duration >= 0)) {
        log("IntervalAction: duration %f is not a non-negative number", double(duration));
        return false;
    }
    setDuration(duration);
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    // isDone is asked first, so a zero duration is not divided by and the final update gets
    // exactly 1: with 0.5 s, an elapsed 0.49995 already counts as the end.
    update(isDone() ? 1.0f : std::clamp(elapsed_ / getDuration(), 0.0f, 1.0f));
}

bool IntervalAction::isDone() const {
    return elapsed_ >= getDuration() - kTimeEpsilon;
}

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Cleared so that the same action can be run again.
    done_ = false;
}

void InstantAction::step(float) {
    done_ = true;
    update(1);
}

} // namespace px
