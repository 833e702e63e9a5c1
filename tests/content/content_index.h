// The shipped content as the tests see it: the manifest's entries and the frames of every sheet.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/geometry.h"

namespace pxtest {

struct ManifestEntry {
    std::string kind;
    std::string name;
    int line = 0;
};

std::filesystem::path contentDir();

// Entries of content/manifest in file order; comment and blank lines skipped.
std::vector<ManifestEntry> readManifest();

std::set<std::string> namesOfKind(const std::vector<ManifestEntry>& entries, const std::string& kind);

// Every frame of every sheet the manifest lists, pages included, with the sheet it comes from and its size
// in design units, from the base set or the set in the named folder.
struct FrameInfo {
    std::string sheet;
    px::Size size;
};
std::map<std::string, FrameInfo> loadFrames(const std::vector<ManifestEntry>& entries,
                                            const std::string& set = "");

// Width and height of a PNG file, read from its header; nullopt when it is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& path);

} // namespace pxtest
