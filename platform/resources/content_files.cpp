// Resolves content names under the content folder and reads whole files, refusing names that leave it.
#include "platform/resources/content_files.h"

#include <fstream>
#include <iterator>

#include "platform/core/log.h"

namespace px {

// Maps names onto files under one root folder and reads them whole. Existence checks and reads
// pass through resolve first, so a refused name is logged there and never looked up on disk.
// readText copies the result of readBytes unchanged into a string, so both fail for the same
// names.
ContentFiles::ContentFiles(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> ContentFiles::resolve(const std::string& name) const {
    const char* fault = nullptr;
    // Normalising first folds inner dots, so a leading ".." remains only when the name climbs past
    // the root: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    if (name.empty())
        fault = "the name is empty";
    else if (name.find('\0') != std::string::npos)
        fault = "the name holds a NUL character";
    else if (relative.has_root_path())
        fault = "absolute names are refused";
    else if (!relative.empty() && *relative.begin() == "..")
        fault = "the name leaves the content folder";
    if (fault) {
        log("content: refused \"%s\": %s", name.c_str(), fault);
        return std::nullopt;
    }
    return root_ / relative;
}

bool ContentFiles::exists(const std::string& name) const {
    const auto path = resolve(name);
    std::error_code error;
    // The error_code overload makes a file-system failure count as absent instead of throwing.
    return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::vector<uint8_t>> ContentFiles::readBytes(const std::string& name) const {
    const auto path = resolve(name);
    if (!path) return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error)) {
        log("content: cannot read \"%s\": no such file", name.c_str());
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    // An empty file yields an empty vector, not nullopt.
    std::vector<uint8_t> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        log("content: cannot read \"%s\": read error", name.c_str());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> ContentFiles::readText(const std::string& name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace px
