// The fault a reader raises internally; caught at its public entry and turned into one log line.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"

namespace px {

class FormatFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void fail(const std::string& message) {
    throw FormatFault(message);
}

// Runs a parse and reports its fault as "<name>: <fault>", the caller getting nullopt.
template <class Parse>
auto parseOrLog(const std::string& nameForMessages, Parse&& parse) -> std::optional<decltype(parse())> {
    try {
        return parse();
    } catch (const FormatFault& fault) {
        log("%s: %s", nameForMessages.c_str(), fault.what());
        return std::nullopt;
    }
}

} // namespace px
