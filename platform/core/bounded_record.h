// Records kept for tests and tools (sounds started, log lines, settings writes), bounded for long runs.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace px {

// A record holds at least the latest kRecordKept entries. Nothing in the game reads them, and a process
// that plays for days must not grow: past twice that many the oldest half goes.
inline constexpr size_t kRecordKept = 2048;

template <class T> void appendToRecord(std::vector<T>& record, T entry) {
    if (record.size() >= 2 * kRecordKept)
        record.erase(record.begin(), record.begin() + std::ptrdiff_t(record.size() - kRecordKept));
    record.push_back(std::move(entry));
}

} // namespace px
