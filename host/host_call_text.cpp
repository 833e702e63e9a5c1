// Formats host calls compactly, matching what a Java host prints for the same values.
#include "host/host_call_text.h"

#include <charconv>
#include <type_traits>

namespace {

std::string formatArg(const px::HostArg& arg) {
    return std::visit(
        [](auto value) -> std::string {
            if constexpr (std::is_same_v<decltype(value), bool>) {
                return value ? "true" : "false";
            } else {
                char buffer[32];
                return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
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
