// The two content sets: the same frames and pictures at the same design sizes, within their memory budgets.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "content_index.h"
#include "platform/render/image_decoding.h"
#include "platform/resources/content_files.h"
#include "platform/resources/picture_set.h"

namespace {

// The tests take their list of names from the manifest and compare what the base set and the "2x"
// set hold for each. Sheet frames are compared by the size in design units that loadFrames
// reports, while loose picture files are decoded and their pixels divided by the set's
// pixelsPerUnit. The last test adds up the decoded pixels of each set and holds every sheet page
// to kSheetLimit on both sides.
constexpr int kSheetLimit = 2048;

// Pixel size of a picture file of the content folder, decoded.
std::pair<int, int> pictureSize(const std::string& path) {
    std::ifstream in(pxtest::contentDir() / path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string fault;
    auto decoded = px::decodeImage(bytes.data(), bytes.size(), fault);
    // A failed decode is not reported here but comes back as 0 x 0, which the size comparison then
    // shows as a mismatch.
    return decoded ? std::pair{decoded->width, decoded->height} : std::pair{0, 0};
}

struct SetBudget {
    std::string folder;
    double mebibytes;
};

} // namespace

TEST(ContentSets, TheLargeSetHasEveryFrameAtTheSameDesignSize) {
    const auto entries = pxtest::readManifest();
    const auto base = pxtest::loadFrames(entries);
    const auto large = pxtest::loadFrames(entries, "2x");
    // Frame names are unique map keys, so equal counts together with every base name being found
    // below prove that neither set has a frame the other lacks.
    ASSERT_EQ(base.size(), large.size());
    for (const auto& [name, info] : base) {
        auto it = large.find(name);
        ASSERT_NE(it, large.end()) << name;
        EXPECT_EQ(it->second.size, info.size) << name;
    }
}

TEST(ContentSets, PictureFilesCoverTheSameDesignSizeInBothSets) {
    const px::ContentFiles content(pxtest::contentDir());
    const auto large = px::PictureSet::read(content, "2x");
    ASSERT_TRUE(large);
    for (const auto& name : pxtest::namesOfKind(pxtest::readManifest(), "file")) {
        const px::PictureFile file = large->locate(content, name);
        // Checking the path first makes sure the sizes compared below come from the set's own file
        // and not from the base picture measured against itself.
        EXPECT_EQ(file.path, "2x/" + name);
        const auto [w, h] = pictureSize(file.path);
        const auto [bw, bh] = pictureSize(name);
        // One unit of slack absorbs rounding: at 2 pixels per unit, a picture 121 pixels wide
        // covers 60.5 units and still matches a base width of 60.
        EXPECT_NEAR(float(w) / file.pixelsPerUnit, float(bw), 1.0f) << name;
        EXPECT_NEAR(float(h) / file.pixelsPerUnit, float(bh), 1.0f) << name;
    }
}

// Every sheet page and picture file of a set loaded at once, four bytes a texel.
TEST(ContentSets, EachSetFitsItsTextureBudgetInSheetsOfAtMost2048) {
    const px::ContentFiles content(pxtest::contentDir());
    const auto entries = pxtest::readManifest();
    for (const SetBudget& budget : {SetBudget{"", 32}, SetBudget{"2x", 64}}) {
        SCOPED_TRACE("set \"" + budget.folder + "\"");
        const auto set = budget.folder.empty() ? px::PictureSet::base(content)
                                               : *px::PictureSet::read(content, budget.folder);
        double bytes = 0;
        for (const auto& name : pxtest::namesOfKind(entries, "file")) {
            const auto [w, h] = pictureSize(set.locate(content, name).path);
            // Starting with 4.0 keeps the whole product in double, so a large picture cannot
            // overflow int.
            bytes += 4.0 * w * h;
        }
        for (const auto& sheet : pxtest::namesOfKind(entries, "sheet")) {
            const std::string folder = budget.folder.empty() ? "" : budget.folder + "/";
            // Page 1 has no suffix and later ones do: "name.png", "name-2.png", "name-3.png". The
            // first number without a file ends the loop, so pages must be numbered without gaps.
            for (int page = 1;
                 content.exists(folder + sheet + (page == 1 ? "" : "-" + std::to_string(page)) + ".png");
                 ++page) {
                const auto [w, h] =
                    pictureSize(folder + sheet + (page == 1 ? "" : "-" + std::to_string(page)) + ".png");
                EXPECT_LE(w, kSheetLimit) << sheet << " page " << page;
                EXPECT_LE(h, kSheetLimit) << sheet << " page " << page;
                bytes += 4.0 * w * h;
            }
        }
        // A full 2048 x 2048 page takes 16 MiB, so the base budget equals two such pages and the
        // large one four.
        EXPECT_LE(bytes / (1 << 20), budget.mebibytes);
    }
}
