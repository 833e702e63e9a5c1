// A host answered in process by a table of handlers: the base of the desktop and test hosts.
#pragma once

#include "host/host_methods.h"
#include "platform/host/static_methods.h"

#include <functional>
#include <map>

// Behaves like the JNI host: a method missing from the table, or called with arguments that do not fit
// its descriptor, is one log line and no call.
class HostTable : public px::StaticMethods {
  public:
    // The answer of an "I" method; ignored for "V" methods.
    using Handler = std::function<int(const std::vector<px::HostArg>& args)>;

    void set(const HostMethod& method, Handler handler);

    std::optional<int> call(const std::string& classPath, const std::string& method,
                            const std::string& descriptor, const std::vector<px::HostArg>& args) override;

  private:
    std::map<std::string, Handler, std::less<>> handlers_;
};
