// Actions made of actions: one after another, side by side, repeated.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/actions/action.h"

namespace px {

// Time left over when one part ends flows into the next, so a sequence lasts exactly the sum of its parts.
class Sequence : public IntervalAction {
  public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return make<Sequence>(std::vector<FiniteTimeAction*>(actions));
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) { return make<Sequence>(actions); }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<float> ends_; // cumulative end time of each part
    // The part that is running or next to start; it equals the number of parts once the sequence
    // has finished.
    size_t current_ = 0;
    // True between the current part's start and its stop. Parts start only when their turn comes,
    // so each reads the node as the part before it left it.
    bool started_ = false;
};

// Starts its parts together and lasts as long as the longest; a shorter part is stopped when its
// own duration is over.
class Spawn : public IntervalAction {
  public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return make<Spawn>(std::vector<FiniteTimeAction*>(actions));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) { return make<Spawn>(actions); }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    // One flag per part, in the order of actions_.
    std::vector<bool> finished_;
};

// Plays the same inner action object again and again, so its duration is the inner one multiplied
// by times.
class Repeat : public IntervalAction {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times) { return make<Repeat>(action, times); }
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    // Completed rounds; the current round begins at done_ times the inner duration.
    unsigned done_ = 0;
};

// Steps its inner action by dt, because an endless action has no total duration to measure
// progress against. It is not a FiniteTimeAction, so it cannot be put inside a Sequence, Spawn or
// Repeat.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(IntervalAction* action) { return make<RepeatForever>(action); }
    bool init(IntervalAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

  private:
    RefPtr<IntervalAction> inner_;
};

} // namespace px
