// Call-back actions.
#include "platform/actions/instant_actions.h"

#include "platform/core/log.h"

namespace px {

// Keeps a function and calls it from update, with or without the node.
bool CallFunc::init(std::function<void()> fn) {
    if (!fn) log("CallFunc: the call-back is empty");
    fn_ = std::move(fn);
    // Calling an empty std::function throws, so init fails for one.
    return bool(fn_);
}

void CallFunc::update(float) {
    fn_();
}

bool CallFuncN::init(std::function<void(Node*)> fn) {
    if (!fn) log("CallFuncN: the call-back is empty");
    fn_ = std::move(fn);
    return bool(fn_);
}

void CallFuncN::update(float) {
    fn_(getTarget());
}

} // namespace px
