// Records host calls with their values and answers from a table the test sets.
#include "tools/testkit/recording_host.h"

#include "host/host_call_text.h"

#include <utility>

RecordingHost::RecordingHost() {
    for (const HostMethod& method : host_method::all) {
        set(method, [this, name = std::string(method.name)](const std::vector<px::HostArg>& args) {
            calls_.push_back(formatHostCall(name, args));
            const auto answer = answers_.find(name);
            return answer == answers_.end() ? 0 : answer->second;
        });
    }
}

void RecordingHost::setAnswer(std::string_view method, int value) {
    answers_[std::string(method)] = value;
}

std::vector<std::string> RecordingHost::takeCalls() {
    return std::exchange(calls_, {});
}
