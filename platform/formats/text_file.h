// Reading a whole content file into memory for the readers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace px {

// The file's bytes, or nullopt with the reason in `reason` (nothing logged).
std::optional<std::string> loadFileBytes(const std::filesystem::path& path, std::string& reason);

// The file's bytes, or nullopt with one log line "<path>: cannot read file (<reason>)".
std::optional<std::string> readTextFile(const std::filesystem::path& path);

// Reads a file and parses it with parse(text, name), naming the file by its path in messages.
template <class Parse>
auto readAndParse(const std::filesystem::path& path, Parse&& parse)
    -> decltype(parse(std::string(), std::string())) {
    auto text = readTextFile(path);
    if (!text) return std::nullopt;
    return parse(*text, path.string());
}

} // namespace px
