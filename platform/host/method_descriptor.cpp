// Matches host-call arguments to the parameter letters of a JNI method descriptor.
#include "platform/host/method_descriptor.h"

namespace px {
namespace {

// Accepts a host call only when its descriptor is well formed, each argument holds the type its
// parameter letter names, and the result letter is supported.
bool fits(char letter, const HostArg& arg) {
    switch (letter) {
    case 'I':
        return std::holds_alternative<int>(arg);
    case 'F':
        return std::holds_alternative<float>(arg);
    case 'Z':
        return std::holds_alternative<bool>(arg);
    default:
        return false;
    }
}

} // namespace

std::optional<HostResult> matchDescriptor(std::string_view descriptor, const std::vector<HostArg>& args) {
    const auto close = descriptor.find(')');
    // The length test comes first, so front() has a character to read and size() - 2 cannot wrap.
    // In "(FI)V" the bracket is at 3 = 5 - 2, leaving one result letter; a missing bracket gives
    // npos and fails.
    if (descriptor.size() < 3 || descriptor.front() != '(' || close != descriptor.size() - 2)
        return std::nullopt;
    const auto params = descriptor.substr(1, close - 1);
    if (params.size() != args.size()) return std::nullopt;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!fits(params[i], args[i])) return std::nullopt;
    }
    switch (descriptor.back()) {
    case 'I':
        return HostResult::Int;
    case 'V':
        return HostResult::Void;
    default:
        return std::nullopt;
    }
}

} // namespace px
