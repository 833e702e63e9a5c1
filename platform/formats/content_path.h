// Confining paths named inside content files to the folder tree they were loaded from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace px {

// Joins a relative `source` (with '/' separators) to `folder` (relative to the tree's root, "" for the
// root itself) and folds "." and "..". Returns nullopt for an empty or absolute source (a leading '/' or
// a drive letter), one with a backslash or control character, and one whose ".." would climb out of the
// tree.
std::optional<std::string> resolveInsideTree(std::string_view folder, std::string_view source);

// The folder part of a resolved path: "maps/a.tsx" -> "maps", "a.tsx" -> "".
std::string folderOf(std::string_view path);

} // namespace px
