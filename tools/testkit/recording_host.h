// A host for tests and the scenario runner: records every call and gives the answers it is told.
#pragma once

#include "host/host_table.h"

#include <string_view>

// Knows every host method. Calls are recorded as "method(args)" in the order made (see formatHostCall);
// "I" methods answer 0 until setAnswer says otherwise.
class RecordingHost final : public HostTable {
  public:
    RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // By method name: "hasNative", "hasVideo", "hasMore" (any "I" method works).
    void setAnswer(std::string_view method, int value);

    const std::vector<std::string>& calls() const { return calls_; }
    std::vector<std::string> takeCalls();

  private:
    std::map<std::string, int, std::less<>> answers_;
    std::vector<std::string> calls_;
};
