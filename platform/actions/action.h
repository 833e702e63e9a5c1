// Base classes of timed actions: every action runs on one target node and is stepped by the action manager.
#pragma once

#include "platform/core/ref.h"

namespace px {

class Node;

// Time comparisons allow this much slack so that n frames of 1/60 s finish an n/60 s action exactly.
inline constexpr float kTimeEpsilon = 1e-4f;

class Action : public Ref {
  public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called once when the action finishes or is stopped; the target is forgotten.
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  private:
    Node* target_ = nullptr; // non-owning: the manager keeps the target alive while stepping
    int tag_ = -1;
};

// An action with a duration, driven by update(t) with t from 0 to 1.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    virtual void update(float t) = 0;

  protected:
    void setDuration(float d) { duration_ = d; }

  private:
    float duration_ = 0;
};

class IntervalAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return elapsed_; }

  protected:
    bool initWithDuration(float duration);

  private:
    float elapsed_ = 0;
};

// Happens at once, in the frame it is reached.
class InstantAction : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  private:
    bool done_ = false;
};

} // namespace px
