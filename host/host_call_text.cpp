// Formats host calls compactly, matching what a Java host prints for the same values.
#include "host/host_call_text.h"

#include <string>
#include <type_traits>

#include "platform/formats/number_text.h"

namespace {

// Turns a host call into one line of text, visiting the value held by each argument. Bools and
// floats have their own branches, and the rest goes to std::to_string. The method hasNative with
// the int 3 becomes hasNative(3), and a call without arguments keeps its empty brackets.
std::string formatArg(const px::HostArg& arg) {
    return std::visit(
        [](auto value) -> std::string {
            // Without this branch a bool would reach std::to_string and print as 1 or 0.
            if constexpr (std::is_same_v<decltype(value), bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<decltype(value), float>) {
                return px::formatShortest(value);
            } else {
                return std::to_string(value);
            }
        },
        arg);
}

} // namespace

std::string formatHostCall(std::string_view method, const std::vector<px::HostArg>& args) {
    std::string text(method);
    text += '(';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ',';
        text += formatArg(args[i]);
    }
    text += ')';
    return text;
}
