// Every name in content/manifest exists, every frame is in a sheet, and every sheet, node and particle file
// parses.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "content_index.h"
#include "platform/formats/node_file_description.h"
#include "platform/formats/particle_description.h"
#include "platform/formats/sheet_description.h"

namespace {

using pxtest::contentDir;

// The manifest is checked first as a list, then against the disk and the sheets, and last through
// the parsers of each description format. Each test reads the manifest afresh and shares nothing
// with the others but this list of known kinds. Frames are looked up in the map loadFrames builds
// from the sheets, while other names are paths under the content folder. Node files lean on both,
// since a picture they name may be either a frame or a file.
const std::vector<std::string> kKinds{"sheet", "frame", "file", "node", "particle", "map", "sound"};

TEST(Manifest, ListsEachNameOnceUnderAKnownKindSortedWithinKinds) {
    auto entries = pxtest::readManifest();
    ASSERT_FALSE(entries.empty());
    // The set catches a repeat anywhere in the manifest. The same name may appear under two kinds,
    // because the kind is part of the key.
    std::set<std::pair<std::string, std::string>> seen;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        EXPECT_NE(std::find(kKinds.begin(), kKinds.end(), e.kind), kKinds.end()) << "line " << e.line;
        EXPECT_TRUE(seen.insert({e.kind, e.name}).second) << e.name << " listed twice";
        // Only neighbours of the same kind are compared, so the kinds themselves may come in any
        // order. The order is that of std::string, character by character: "dot10.png" comes
        // before "dot9.png".
        if (i > 0 && entries[i - 1].kind == e.kind) {
            EXPECT_LT(entries[i - 1].name, e.name) << "line " << e.line;
        }
    }
    // A kind without entries would let the tests that loop over it pass without checking anything.
    for (const auto& kind : kKinds)
        EXPECT_FALSE(pxtest::namesOfKind(entries, kind).empty()) << kind;
}

TEST(Manifest, EveryFileItNamesExists) {
    auto entries = pxtest::readManifest();
    for (const auto& e : entries) {
        // A frame is a region inside a sheet and has no file of its own; FramesAndSheetsAgree
        // covers it.
        if (e.kind == "frame") continue;
        std::vector<std::string> files{e.name};
        // Sheets are listed without an extension, and each name stands for a picture and its
        // description.
        if (e.kind == "sheet") files = {e.name + ".png", e.name + ".plist"};
        for (const auto& file : files)
            EXPECT_TRUE(std::filesystem::is_regular_file(contentDir() / file)) << e.kind << " " << file;
    }
}

TEST(Manifest, FramesAndSheetsAgree) {
    auto entries = pxtest::readManifest();
    auto frames = pxtest::loadFrames(entries);
    auto listed = pxtest::namesOfKind(entries, "frame");
    // Both directions are needed: this loop finds listed frames that no sheet holds, the next one
    // finds sheet frames the manifest leaves out.
    for (const auto& name : listed)
        EXPECT_TRUE(frames.count(name)) << name << " is in no sheet";
    for (const auto& [name, info] : frames)
        EXPECT_TRUE(listed.count(name)) << name << " of " << info.sheet;
}

TEST(Sheets, DescribeTheirOwnTextureWithinTheSizeLimit) {
    for (const auto& sheet : pxtest::namesOfKind(pxtest::readManifest(), "sheet")) {
        SCOPED_TRACE(sheet);
        auto description = px::readSheetDescription(contentDir() / (sheet + ".plist"));
        // The description is dereferenced from here on, so a failed parse has to end the test.
        ASSERT_TRUE(description);
        EXPECT_EQ(description->metadata.format, 2);
        EXPECT_EQ(description->metadata.textureFileName, sheet + ".png");
        auto png = pxtest::pngSize(contentDir() / (sheet + ".png"));
        ASSERT_TRUE(png);
        EXPECT_LE(png->first, 2048);
        EXPECT_LE(png->second, 2048);
        EXPECT_EQ(description->metadata.textureSize.width, png->first);
        EXPECT_EQ(description->metadata.textureSize.height, png->second);
        for (const auto& f : description->frames) {
            auto r = f.textureFootprint();
            // The far edges are exclusive, so a frame may end exactly at the texture's width or
            // height.
            EXPECT_TRUE(r.minX() >= 0 && r.minY() >= 0 && r.maxX() <= png->first && r.maxY() <= png->second)
                << f.name << " lies outside the texture";
        }
    }
}

TEST(NodeFiles, ParseAndNameOnlyPicturesThatExist) {
    auto entries = pxtest::readManifest();
    auto frames = pxtest::loadFrames(entries);
    auto exists = [&](const std::string& picture) {
        return frames.count(picture) || std::filesystem::is_regular_file(contentDir() / picture);
    };
    for (const auto& file : pxtest::namesOfKind(entries, "node")) {
        SCOPED_TRACE(file);
        auto description = px::readNodeFile(contentDir() / file);
        ASSERT_TRUE(description);
        // The lambda is held in a std::function so that it can call itself by name for the
        // children, which takes the check to any depth of the tree.
        std::function<void(const px::NodeDescription&)> visit = [&](const px::NodeDescription& n) {
            // An empty name means the node has no picture in that role and is skipped.
            for (const auto* picture : {&n.image, &n.normal, &n.pressed, &n.strip})
                if (!picture->empty()) {
                    EXPECT_TRUE(exists(*picture)) << n.name << " names " << *picture;
                }
            for (const auto& child : n.children)
                visit(child);
        };
        visit(description->root);
    }
}

TEST(Particles, ParseAndTheirTexturesExist) {
    for (const auto& file : pxtest::namesOfKind(pxtest::readManifest(), "particle")) {
        SCOPED_TRACE(file);
        auto description = px::readParticleDescription(contentDir() / file);
        ASSERT_TRUE(description);
        EXPECT_GT(description->maxParticles, 0);
        // An empty name has to stop the test here, since joining it to the content folder would
        // give the folder itself.
        ASSERT_FALSE(description->textureFileName.empty());
        EXPECT_TRUE(pxtest::pngSize(contentDir() / description->textureFileName));
    }
}

} // namespace
