// Timed changes of a progress display's percentage.
#include "platform/actions/progress_actions.h"

#include "platform/widgets/progress_bar.h"

namespace px {

// Interpolates a bar's percentage and does nothing on a target that is not a ProgressBar.
bool ProgressFromTo::init(float duration, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}

void ProgressFromTo::update(float t) {
    if (auto* bar = dynamic_cast<ProgressBar*>(getTarget())) bar->setPercentage(from_ + (to_ - from_) * t);
}

bool ProgressTo::init(float duration, float to) {
    // The 0 only stands until startWithTarget puts the bar's own percentage in its place.
    return ProgressFromTo::init(duration, 0, to);
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // A bar at 40 going to 100 shows 70 at t = 0.5.
    if (auto* bar = dynamic_cast<ProgressBar*>(target)) from_ = bar->getPercentage();
}

} // namespace px
