// Dispatches host calls to in-process handlers by class path, method name and descriptor.
#include "host/host_table.h"

#include "platform/core/log.h"
#include "platform/host/method_descriptor.h"

namespace {

// Finds handlers by a key joined from class path, name and descriptor, so one name with two
// descriptors makes two methods. Setting a key again replaces its handler. A call first checks its
// arguments against the descriptor, then looks up the key; a failure at either step gives nullopt
// and runs no handler.
std::string keyOf(const std::string& classPath, const std::string& method, const std::string& descriptor) {
    return classPath + "." + method + descriptor;
}

} // namespace

void HostTable::set(const HostMethod& method, Handler handler) {
    handlers_[keyOf(method.classPath, method.name, method.descriptor)] = std::move(handler);
}

std::optional<int> HostTable::call(const std::string& classPath, const std::string& method,
                                   const std::string& descriptor, const std::vector<px::HostArg>& args) {
    const std::string key = keyOf(classPath, method, descriptor);
    const auto result = px::matchDescriptor(descriptor, args);
    if (!result) {
        px::log("host: arguments do not fit %s", key.c_str());
        return std::nullopt;
    }
    const auto found = handlers_.find(key);
    if (found == handlers_.end()) {
        px::log("host: no static method %s", key.c_str());
        return std::nullopt;
    }
    const int answer = found->second(args);
    // A method without a result gives 0, whatever its handler returned, so nullopt still means
    // that nothing was called.
    return *result == px::HostResult::Int ? answer : 0;
}
