// Setting a bad store file aside as "<file>.corrupt", "<file>.corrupt-2", ..., keeping the newest few.
#pragma once

#include <filesystem>
#include <string>

namespace px {

// Copies kept, the one just set aside included; older ones are removed, oldest first.
inline constexpr int kKeptBadCopies = 3;

// Renames the regular file `bad` to the copy numbered one above the highest there is, then removes the
// oldest copies beyond kKeptBadCopies (only regular files: anything else under such a name is left
// alone). False with `reason` when `bad` is no longer a regular file or cannot be renamed.
bool keepBadFileAside(const std::filesystem::path& bad, std::string& reason);

} // namespace px
