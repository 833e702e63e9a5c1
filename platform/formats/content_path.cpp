// Confining paths named inside content files to the folder tree they were loaded from.
#include "platform/formats/content_path.h"

#include <vector>

namespace px {
namespace {

// Folds a folder and a path named in a content file into one slash-joined path, using a shared
// stack of parts. The folder goes on first, so ".." in the source can climb through it up to the
// root but not beyond.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The parts are views into path, which must outlive them. Once set, escaped stays set: "../maps/a"
// from the root is refused although later parts follow.
void appendParts(std::string_view path, std::vector<std::string_view>& parts, bool& escaped) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const auto part = path.substr(start, end - start);
        if (part == "..") {
            if (parts.empty())
                escaped = true;
            else
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
}

} // namespace

std::optional<std::string> resolveInsideTree(std::string_view folder, std::string_view source) {
    if (source.empty() || source.front() == '/') return std::nullopt;
    if (source.size() >= 2 && isAsciiLetter(source[0]) && source[1] == ':') return std::nullopt;
    // Backslashes would be separators on some systems; control characters name no file of ours.
    for (char c : source)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    std::vector<std::string_view> parts;
    bool escaped = false;
    appendParts(folder, parts, escaped);
    // With folder "maps/sub" and source "../a.tsx", the ".." pops "sub" and the result is
    // "maps/a.tsx".
    appendParts(source, parts, escaped);
    // No parts left means the path names the root itself, as "." does there.
    if (escaped || parts.empty()) return std::nullopt;
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) joined += '/';
        joined += part;
    }
    return joined;
}

std::string folderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

} // namespace px
