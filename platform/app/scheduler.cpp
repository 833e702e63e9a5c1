// Timed call-backs; removal during a call-back only marks a timer, which is swept after the update.
#include "platform/app/scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/actions/action.h"
#include "platform/core/ref.h"

namespace px {
namespace {

// The key is captured by reference, so the predicate must not outlive the caller's string. Marked
// timers don't match: a key unscheduled and scheduled again during an update gets a new timer.
auto live(const Ref* target, const std::string& key) {
    return [target, &key](const auto& timer) {
        return !timer.removed && timer.target == target && timer.key == key;
    };
}

} // namespace

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::schedule(const Ref* target, const std::string& key, std::function<void(float)> callback,
                         float interval, bool paused) {
    // An existing timer keeps its elapsed time and its pause state; `paused` counts only for a new
    // one. With 0.4 s elapsed, changing the interval from 1 to 0.5 makes it fire about 0.1 s
    // later.
    if (Timer* timer = find(target, key)) {
        timer->callback = std::move(callback);
        timer->interval = interval;
        return;
    }
    timers_.push_back({target, key, std::move(callback), interval, 0, paused, false});
}

void Scheduler::unschedule(const Ref* target, const std::string& key) {
    if (Timer* timer = find(target, key)) timer->removed = true;
    compact();
}

void Scheduler::unscheduleAll(const Ref* target) {
    for (Timer& timer : timers_)
        if (timer.target == target) timer.removed = true;
    compact();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), live(target, key));
}

// Touches only timers that exist now and keeps their elapsed time; one scheduled later follows its
// own `paused` argument.
void Scheduler::pauseTarget(const Ref* target) {
    for (Timer& timer : timers_)
        if (timer.target == target) timer.paused = true;
}

void Scheduler::resumeTarget(const Ref* target) {
    for (Timer& timer : timers_)
        if (timer.target == target) timer.paused = false;
}

void Scheduler::performOnNextUpdate(std::function<void()> fn) {
    pending_.push_back(std::move(fn));
}

double Scheduler::secondsUntilDue(bool timersRun) const {
    // Checked before `timersRun`, because pending work runs even while the director is paused.
    if (!pending_.empty()) return 0;
    double soonest = std::numeric_limits<double>::infinity();
    if (!timersRun) return soonest;
    for (const Timer& timer : timers_)
        if (!timer.removed && !timer.paused)
            soonest = std::min(soonest, std::max(0.0, double(timer.interval - kTimeEpsilon - timer.elapsed)));
    return soonest;
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Timers added by call-backs wait for the next update.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = timers_[i];
        if (timer.removed || timer.paused) continue;
        timer.elapsed += dt;
        if (timer.elapsed < timer.interval - kTimeEpsilon) continue;
        const float elapsed = timer.elapsed;
        // Reset before the call, as `timer` may dangle after it. Overshoot is not carried over:
        // interval 0.1 with a 0.25 step fires once, is passed 0.25 and starts again from 0.
        timer.elapsed = 0;
        // Copies: the call-back may reschedule itself or add timers (moving the vector), or free its target.
        auto callback = timer.callback;
        RefPtr<Ref> keepTarget(const_cast<Ref*>(timer.target));
        callback(elapsed);
    }
    updating_ = false;
    compact();
}

void Scheduler::runPending() {
    // Work queued by these call-backs waits for the next frame.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& fn : batch)
        fn();
}

void Scheduler::clear() {
    // The lists are moved out first, so a destructor that unschedules while the call-backs are
    // freed finds empty members, not a vector being destroyed.
    auto timers = std::move(timers_);
    auto pending = std::move(pending_);
    timers_.clear();
    pending_.clear();
}

// The pointer is good only until timers_ next grows or is swept.
Scheduler::Timer* Scheduler::find(const Ref* target, const std::string& key) {
    auto it = std::find_if(timers_.begin(), timers_.end(), live(target, key));
    return it == timers_.end() ? nullptr : &*it;
}

void Scheduler::compact() {
    // Erasing now would shift later timers under the index and count that update() is using.
    if (updating_) return;
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

} // namespace px
