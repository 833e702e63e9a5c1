// Call-backs run as actions, with or without the target node.
#pragma once

#include <functional>

#include "platform/actions/action.h"

namespace px {

// Lets a function take a place among other actions, for example between two moves in a Sequence.
class CallFunc : public InstantAction {
  public:
    static CallFunc* create(std::function<void()> fn) { return make<CallFunc>(std::move(fn)); }
    bool init(std::function<void()> fn);
    void update(float t) override;

  private:
    std::function<void()> fn_;
};

// Hands over the target at the time of the call, so the function need not capture the node.
class CallFuncN : public InstantAction {
  public:
    static CallFuncN* create(std::function<void(Node*)> fn) { return make<CallFuncN>(std::move(fn)); }
    bool init(std::function<void(Node*)> fn);
    void update(float t) override;

  private:
    std::function<void(Node*)> fn_;
};

} // namespace px
