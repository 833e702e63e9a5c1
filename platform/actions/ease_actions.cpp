// In-out and elastic-out easing curves.
#include "platform/actions/ease_actions.h"

#include <cmath>
#include <numbers>

#include "platform/core/log.h"

namespace px {

// Wraps an action of the same duration and bends the progress that reaches it. Start and stop are
// passed on to the inner action, while ease() maps each t before the inner update. The elastic
// curve goes above 1 on its way, and the inner action receives such values unchanged.
bool EaseAction::initWithAction(FiniteTimeAction* inner) {
    if (!inner) {
        log("EaseAction: the inner action is null");
        return false;
    }
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    IntervalAction::stop();
}

bool EaseInOut::init(FiniteTimeAction* inner, float rate) {
    rate_ = rate;
    return initWithAction(inner);
}

float EaseInOut::ease(float t) const {
    t *= 2;
    // At rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1 - 0.5f * std::pow(2 - t, rate_);
}

bool EaseElasticOut::init(FiniteTimeAction* inner, float period) {
    // Written as a negation so that NaN is refused too; ease() divides by the period.
    if (!(period > 0)) {
        log("EaseElasticOut: period %f is not positive", double(period));
        return false;
    }
    period_ = period;
    return initWithAction(inner);
}

float EaseElasticOut::ease(float t) const {
    // Returned directly because the formula only comes close to 1 at the end.
    if (t <= 0 || t >= 1) return t;
    const float shift = period_ / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * std::numbers::pi_v<float> / period_) + 1;
}

} // namespace px
