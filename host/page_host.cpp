// Routes the whole host table to the page under the methods' own names.
#include "host/page_host.h"

PageHost::PageHost(const PageCall& call) {
    for (const HostMethod& method : host_method::all)
        set(method, [call, name = std::string(method.name)](const std::vector<px::HostArg>& args) {
            return call(name, args);
        });
}
