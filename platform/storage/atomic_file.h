// Replacing a file so that a crash leaves either the old contents or the new, never a mix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace px {

// The temporary file written next to `path` before it takes its place.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

// Writes bytes to the temporary file, flushes it to the disk, renames it over path and flushes the folder.
// A stale temporary that is no regular file is removed first (one log line). On failure the temporary
// file is removed, path is untouched and the reason is in `reason`.
bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& reason);

} // namespace px
