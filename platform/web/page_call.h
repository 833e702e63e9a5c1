// Calls into the page's JavaScript host object, window.pomelixHost.
#pragma once

#include <string>
#include <vector>

#include "platform/host/static_methods.h"

namespace px::web {

// Calls window.pomelixHost[name](args...) at once. 0 when the page has no such object or method, when it
// answers with no number, or when it throws (logged on the page's console as a warning).
int callPageHost(const std::string& name, const std::vector<HostArg>& args);

} // namespace px::web
