// The web build's host: every host method goes to the page, one JavaScript method per host method.
#pragma once

#include "host/host_table.h"

#include <functional>
#include <string>
#include <vector>

// The page side: calls `name` on the page's host object with the arguments and returns its answer, 0
// when the page has no host object, no such method, or an answer that is no number.
using PageCall = std::function<int(const std::string& name, const std::vector<px::HostArg>& args)>;

class PageHost final : public HostTable {
  public:
    explicit PageHost(const PageCall& call);
};
