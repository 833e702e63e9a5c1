// Timed changes of a node's position, scale, rotation and opacity, and the plain delay.
#pragma once

#include "platform/actions/action.h"
#include "platform/core/geometry.h"

namespace px {

// Declares the actions that change a node over time, most of them in a "To" form with a fixed goal
// or a "By" form relative to the node's state at the start. Creation stores the duration and the
// goal, startWithTarget reads the node, and update writes the value for a progress t. Start values
// live in the action object, so one object can serve only one target at a time.
class MoveTo : public IntervalAction {
  public:
    static MoveTo* create(float duration, Vec2 position) { return make<MoveTo>(duration, position); }
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 start_, end_;
};

// Moves by an offset from wherever the node stands when the action starts.
class MoveBy : public IntervalAction {
  public:
    static MoveBy* create(float duration, Vec2 delta) { return make<MoveBy>(duration, delta); }
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // start_ is filled by startWithTarget, delta_ by init.
    Vec2 start_, delta_;
};

// Moves to a position along `jumps` parabolic hops of the given height.
class JumpTo : public IntervalAction {
  public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps) {
        return make<JumpTo>(duration, position, height, jumps);
    }
    bool init(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Vec2 start_, end_;
    float height_ = 0;
    // Multiplied by t to find the current hop; 0 gives a straight line without hops.
    int jumps_ = 1;
};

// Ends at the given scale whatever the node had before; x and y are interpolated separately.
class ScaleTo : public IntervalAction {
  public:
    // One value for both axes keeps the proportions only if the node's own x and y scales are
    // equal at the start.
    static ScaleTo* create(float duration, float scale) { return make<ScaleTo>(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy) { return make<ScaleTo>(duration, sx, sy); }
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public IntervalAction {
  public:
    static ScaleBy* create(float duration, float scale) { return make<ScaleBy>(duration, scale, scale); }
    static ScaleBy* create(float duration, float sx, float sy) { return make<ScaleBy>(duration, sx, sy); }
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // A factor of 1 leaves its axis as it was, and 0.5 halves it.
    float startX_ = 1, startY_ = 1, factorX_ = 1, factorY_ = 1;
};

// Degrees, clockwise; takes the short way round like a dial.
class RotateTo : public IntervalAction {
  public:
    static RotateTo* create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // end_ is kept beside delta_ because their angles may differ by full turns: from 350 to 10,
    // start_ + delta_ is 370.
    float start_ = 0, end_ = 0, delta_ = 0;
};

// Turns by the full signed amount, so it can go the long way round or make several turns, unlike
// RotateTo.
class RotateBy : public IntervalAction {
  public:
    static RotateBy* create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float start_ = 0, delta_ = 0;
};

// Goes from the node's opacity at the start to the given one, where 0 is transparent and 255
// opaque.
class FadeTo : public IntervalAction {
  public:
    static FadeTo* create(float duration, uint8_t opacity) { return make<FadeTo>(duration, opacity); }
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // Stored as bytes; update interpolates in float and rounds back.
    uint8_t start_ = 255, end_ = 255;
};

// Only its duration matters: inside a Sequence it holds back the parts that follow.
class DelayTime : public IntervalAction {
  public:
    static DelayTime* create(float duration) { return make<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
};

} // namespace px
