// Reading a whole content file into memory for the readers.
#include "platform/formats/text_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace px {

// Reads a file in one go, in binary mode so that line endings and byte offsets stay as stored.
// Failure comes back as nullopt plus a reason, which lets readTextFile log it and other callers
// put it into a message of their own.
std::optional<std::string> loadFileBytes(const std::filesystem::path& path, std::string& reason) {
    std::error_code error;
    // Checked first, since on some platforms a folder opens like a file.
    if (std::filesystem::is_directory(path, error)) {
        reason = "it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        reason = "read error";
        return std::nullopt;
    }
    return std::move(content).str();
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    std::string reason;
    auto bytes = loadFileBytes(path, reason);
    if (!bytes) log("%s: cannot read file (%s)", path.string().c_str(), reason.c_str());
    return bytes;
}

} // namespace px
