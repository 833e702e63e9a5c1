// The engine's log: formats lines, echoes them and keeps them until taken.
#include "platform/core/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/core/bounded_record.h"

namespace px {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    bool echo = true;
};

// Built on first use, so even static initializers in other files can log.
LogState& state() {
    static LogState s;
    return s;
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring consumes its argument list, so it works on a copy and args stays whole for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error (negative length) leaves an empty line, which is still recorded.
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);

    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Echo before the move below, which gives the text away.
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    appendToRecord(s.lines, std::move(line));
}

std::vector<std::string> takeLogLines() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Emptied under the lock, so no line is returned twice.
    return std::exchange(s.lines, {});
}

void setLogEcho(bool echo) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

} // namespace px
