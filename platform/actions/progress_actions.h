// Timed changes of a progress display's percentage. The target must be a ProgressBar.
#pragma once

#include "platform/actions/action.h"

namespace px {

class ProgressFromTo : public IntervalAction {
  public:
    static ProgressFromTo* create(float duration, float from, float to) {
        return make<ProgressFromTo>(duration, from, to);
    }
    bool init(float duration, float from, float to);
    void update(float t) override;

  protected:
    float from_ = 0, to_ = 100;
};

// From the percentage the bar has when the action starts.
class ProgressTo : public ProgressFromTo {
  public:
    static ProgressTo* create(float duration, float to) { return make<ProgressTo>(duration, to); }
    bool init(float duration, float to);
    void startWithTarget(Node* target) override;
};

} // namespace px
