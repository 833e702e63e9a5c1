// Easing wrappers that reshape the time of an inner action.
#pragma once

#include "platform/actions/action.h"

namespace px {

class EaseAction : public IntervalAction {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { inner_->update(ease(t)); }

  protected:
    bool initWithAction(FiniteTimeAction* inner);
    virtual float ease(float t) const = 0;

  private:
    RefPtr<FiniteTimeAction> inner_;
};

// Slow in, slow out: t^rate on the first half, mirrored on the second.
class EaseInOut : public EaseAction {
  public:
    static EaseInOut* create(FiniteTimeAction* inner, float rate) { return make<EaseInOut>(inner, rate); }
    bool init(FiniteTimeAction* inner, float rate);

  protected:
    float ease(float t) const override;

  private:
    float rate_ = 2;
};

// Overshoots and settles like a spring; period in units of the duration.
class EaseElasticOut : public EaseAction {
  public:
    static EaseElasticOut* create(FiniteTimeAction* inner, float period = 0.3f) {
        return make<EaseElasticOut>(inner, period);
    }
    bool init(FiniteTimeAction* inner, float period);

  protected:
    float ease(float t) const override;

  private:
    float period_ = 0.3f;
};

} // namespace px
