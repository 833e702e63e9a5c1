// Reads content/manifest and the sheet descriptions it names, for the content tests.
#include "content_index.h"

#include <array>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/formats/sheet_description.h"
#include "platform/resources/content_files.h"
#include "platform/resources/picture_set.h"

namespace pxtest {

// Turns the manifest into entries, picks names from them by kind, and loads the frames of the
// listed sheets from one picture set, with sizes in units rather than pixels. Faults in the
// manifest or a sheet become test failures while reading goes on, so a caller may get partial
// results. pngSize() stands apart: it reports failure only through an empty optional.
std::filesystem::path contentDir() {
    return POMELIX_CONTENT_DIR;
}

std::vector<ManifestEntry> readManifest() {
    std::ifstream in(contentDir() / "manifest");
    EXPECT_TRUE(in) << "content/manifest is missing";
    std::vector<ManifestEntry> entries;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        ManifestEntry entry{{}, {}, line};
        std::string extra;
        fields >> entry.kind >> entry.name;
        // The third read runs only if a name was found, and its success is the fault: "sheet ui"
        // passes, "sheet" and "sheet ui x" fail. A faulty entry is still added below.
        EXPECT_FALSE(entry.name.empty() || (fields >> extra)) << "manifest line " << line << ": " << text;
        entries.push_back(entry);
    }
    return entries;
}

// Repeated names collapse into one, so a sheet listed twice is loaded once.
std::set<std::string> namesOfKind(const std::vector<ManifestEntry>& entries, const std::string& kind) {
    std::set<std::string> names;
    for (const auto& e : entries)
        if (e.kind == kind) names.insert(e.name);
    return names;
}

std::map<std::string, FrameInfo> loadFrames(const std::vector<ManifestEntry>& entries,
                                            const std::string& set) {
    const px::ContentFiles content(contentDir());
    const auto pictures =
        set.empty() ? std::optional(px::PictureSet::base(content)) : px::PictureSet::read(content, set);
    if (!pictures) {
        ADD_FAILURE() << "content set " << set << " has no scales file";
        return {};
    }
    std::map<std::string, FrameInfo> frames;
    for (const auto& sheet : namesOfKind(entries, "sheet")) {
        std::vector<std::string> pages{sheet + ".plist"};
        // By index, because the first description appends its further pages to this vector while
        // the loop runs, which can invalidate iterators. Only the first may append, so pages that
        // name each other cannot keep the loop going.
        for (size_t i = 0; i < pages.size(); ++i) {
            const px::PictureFile plist = pictures->locate(content, pages[i]);
            auto description = px::readSheetDescription(contentDir() / plist.path);
            if (!description) {
                ADD_FAILURE() << plist.path << " does not parse";
                continue;
            }
            if (i == 0)
                pages.insert(pages.end(), description->metadata.pages.begin(),
                             description->metadata.pages.end());
            // The scale comes from the texture's own file, not from the plist: a source 120 pixels
            // wide at 2 pixels per unit becomes 60 units.
            const float perUnit =
                pictures->locate(content, description->metadata.textureFileName).pixelsPerUnit;
            for (const auto& frame : description->frames) {
                const px::Size size{frame.sourceSize.width / perUnit, frame.sourceSize.height / perUnit};
                // An existing name is not overwritten, so `it` still points to the first sheet's
                // entry for the message.
                auto [it, added] = frames.emplace(frame.name, FrameInfo{sheet, size});
                EXPECT_TRUE(added) << frame.name << " is in both " << it->second.sheet << " and " << sheet;
            }
        }
    }
    return frames;
}

std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
    // Big-endian, from unsigned bytes so that values above 127 stay positive: 0, 0, 2, 128 gives 2
    // * 256 + 128 = 640.
    auto be32 = [&](int at) {
        return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 | int(head[at + 3]);
    };
    return std::pair{be32(16), be32(20)};
}

} // namespace pxtest
