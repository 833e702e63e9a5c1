// Checks a host call's arguments against its JNI method descriptor before any backend acts on them.
#pragma once

#include "platform/host/static_methods.h"

#include <optional>
#include <string_view>
#include <vector>

namespace px {

enum class HostResult { Int, Void };

// The result kind when `descriptor` has only I, F and Z parameters, returns I or V, and `args` fit its
// parameters in order and number; nullopt otherwise (a backend must then refuse the call).
std::optional<HostResult> matchDescriptor(std::string_view descriptor, const std::vector<HostArg>& args);

} // namespace px
