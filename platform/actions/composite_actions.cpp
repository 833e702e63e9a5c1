// Sequences, spawns and repeats; each stops stepping at once when a call-back inside stops it.
#include "platform/actions/composite_actions.h"

#include <algorithm>

#include "platform/core/log.h"

namespace px {
namespace {

// Runs inner actions by turning the outer progress t into seconds and handing each part its own
// progress from 0 to 1. A part is driven in a fixed order: startWithTarget, updates ending with
// update(1), then stop. An update can run a call-back that stops the whole composite, so the
// target is checked after a part's last update and a null one ends the work at once. The
// bookkeeping of started, finished and completed parts keeps stop() from stopping a part that is
// not running.
bool collect(const char* what, const std::vector<FiniteTimeAction*>& actions,
             std::vector<RefPtr<FiniteTimeAction>>& into) {
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("%s: one of the actions is null", what);
        return false;
    }
    into.assign(actions.begin(), actions.end());
    return true;
}

// Whether a part that runs until `end` has finished at `time` (t = 1 finishes everything).
bool reached(float t, float time, float end) {
    return t >= 1 || time >= end - kTimeEpsilon;
}

} // namespace

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!collect("Sequence", actions, actions_)) return false;
    float total = 0;
    // Parts of 1, 0.5 and 2 seconds give ends of 1, 1.5 and 3.5, and the last sum is the
    // sequence's duration.
    for (const auto& part : actions_)
        ends_.push_back(total += part->getDuration());
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    started_ = false;
}

void Sequence::stop() {
    // Only the current part can be running; after the last one current_ equals the size and there
    // is nothing to stop.
    if (started_ && current_ < actions_.size()) actions_[current_]->stop();
    started_ = false;
    IntervalAction::stop();
}

void Sequence::update(float t) {
    const float time = t * getDuration();
    // One long step may finish several parts. With two parts of 1 s and time 1.5, the first gets
    // update(1) and stops, then the second starts and gets 0.5.
    while (current_ < actions_.size()) {
        FiniteTimeAction& part = *actions_[current_];
        if (!started_) {
            part.startWithTarget(getTarget());
            started_ = true;
        }
        const float begin = current_ ? ends_[current_ - 1] : 0;
        const float end = ends_[current_];
        if (!reached(t, time, end)) {
            // A part of zero length counts as reached before this line, so the divisor is not
            // zero.
            part.update((time - begin) / (end - begin));
            return;
        }
        part.update(1);
        // Sequence::stop() has already stopped this part, so going on would stop it twice.
        if (!getTarget()) return; // a call-back stopped the sequence
        part.stop();
        ++current_;
        started_ = false;
    }
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!collect("Spawn", actions, actions_)) return false;
    float longest = 0;
    for (const auto& part : actions_)
        longest = std::max(longest, part->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (const auto& part : actions_)
        part->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    // A second stop() then finds no part left to stop.
    finished_.assign(actions_.size(), true);
    IntervalAction::stop();
}

void Spawn::update(float t) {
    const float time = t * getDuration();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& part = *actions_[i];
        // With parts of 1 s and 2 s at t = 0.75, time is 1.5: the first is done and the second
        // gets 0.75. A zero-length part is done at once, which avoids dividing by zero.
        const bool done = reached(t, time, part.getDuration());
        part.update(done ? 1 : time / part.getDuration());
        if (!getTarget()) return;
        if (done) {
            // Marked before the part stops, so a stop() of the spawn from inside that call skips
            // it.
            finished_[i] = true;
            part.stop();
        }
    }
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: the action is null");
        return false;
    }
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * float(times));
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // done_ below times_ means a round is running; with times_ at 0 the inner action was never
    // started.
    if (done_ < times_) inner_->stop();
    done_ = times_;
    IntervalAction::stop();
}

void Repeat::update(float t) {
    const float length = inner_->getDuration();
    const float time = t * getDuration();
    // With rounds of 0.5 s and time 1.2, two rounds finish here and the third gets 0.4.
    while (done_ < times_) {
        const float begin = float(done_) * length;
        if (!reached(t, time, begin + length)) {
            inner_->update((time - begin) / length);
            return;
        }
        inner_->update(1);
        if (!getTarget()) return;
        inner_->stop();
        // Restarting makes the inner action read its start values again, so repeated relative
        // moves add up.
        if (++done_ < times_) inner_->startWithTarget(getTarget());
    }
}

bool RepeatForever::init(IntervalAction* action) {
    if (!action) {
        log("RepeatForever: the action is null");
        return false;
    }
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // The target is null if a call-back stopped the repeat during the step.
    if (!getTarget() || !inner_->isDone()) return;
    // Carry the overshoot into the next round so the rounds keep their length.
    const float over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(getTarget());
    // A 1 s round that reached 1.2 s starts the next one 0.2 s in.
    if (over > 0) inner_->step(over);
}

} // namespace px
