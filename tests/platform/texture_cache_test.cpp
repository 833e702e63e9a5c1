// Picture loading: synchronous and asynchronous, delivery order and thread, missing files, refused names.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/resources/content_files.h"
#include "platform/resources/texture_cache.h"
#include "support/headless_game.h"

namespace px {
namespace {

// The game's own pictures: a sheet, a picture in a subfolder and a large background.
const std::vector<std::string> kPictures = {"ui.png", "level/levtiles.png", "gamebk.jpg"};

// Runs each test in both modes of the cache: with true the loads are delivered at a fixed pace,
// with false a worker thread decodes them. The flag goes to the TextureCache that each test builds
// for itself.
class TextureLoading : public ::testing::TestWithParam<bool> {
  protected:
    testing::HeadlessGame game; // the autorelease pool and log are the engine's
    ContentFiles content{POMELIX_CONTENT_DIR};
};

TEST_P(TextureLoading, AsyncLoadsArriveInRequestOrderOnTheMainThread) {
    const bool deterministic = GetParam();
    TextureCache cache(content, deterministic);
    std::vector<std::string> arrived;
    const auto mainThread = std::this_thread::get_id();
    // The name is copied into each call-back, since the call-backs run only after this loop has
    // ended.
    for (const auto& file : kPictures)
        cache.addImageAsync(file, [&, file](Texture* texture) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            arrived.push_back(file);
            ASSERT_NE(texture, nullptr) << file;
            EXPECT_GT(texture->width(), 0);
            // Pixels are stored as four bytes each.
            EXPECT_EQ(texture->pixels().size(), size_t(texture->width()) * texture->height() * 4);
        });
    // A second request for a picture that is still pending gets its own call-back and its own
    // place in the queue, here the last.
    cache.addImageAsync("level/levtiles.png", [&](Texture* texture) {
        EXPECT_EQ(texture, cache.getTextureForKey("level/levtiles.png")); // shared, not decoded twice
        arrived.push_back("again");
    });
    EXPECT_TRUE(arrived.empty()); // never during the request
    // The cap keeps a load that never completes from hanging the test; with the sleep below it
    // allows about five seconds.
    for (int frame = 0; frame < 5000 && cache.pendingLoads() > 0; ++frame) {
        const size_t before = arrived.size();
        cache.deliverCompletedLoads();
        if (deterministic) {
            EXPECT_EQ(arrived.size(), before + 1); // exactly one per frame
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the worker decodes meanwhile
        }
    }
    // The order is that of the requests, however long each picture takes to decode.
    EXPECT_EQ(arrived, (std::vector<std::string>{kPictures[0], kPictures[1], kPictures[2], "again"}));
}

TEST_P(TextureLoading, AMissingPictureIsOneLogLineAndANullTexture) {
    TextureCache cache(content, GetParam());
    // Taking the lines also empties the log, so the counts below cover only what follows.
    takeLogLines();
    EXPECT_EQ(cache.addImage("level/none.png"), nullptr);
    EXPECT_EQ(takeLogLines().size(), 1u);
    bool called = false;
    cache.addImageAsync("ui.plist", [&](Texture* texture) { // not a picture
        called = true;
        EXPECT_EQ(texture, nullptr);
    });
    // Ends only because a failed load still calls back, with a null texture.
    while (!called)
        cache.deliverCompletedLoads();
    const auto lines = takeLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ui.plist"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Modes, TextureLoading, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Deterministic" : "Threaded"; });

TEST(ContentFiles, RefusesNamesOutsideTheFolder) {
    ContentFiles content{POMELIX_CONTENT_DIR};
    takeLogLines();
    // An absolute path, a climb out of the folder, a climb hidden behind a subfolder, and an empty
    // name.
    for (const char* name : {"/etc/passwd", "../main/CMakeLists.txt", "sheets/../../x", ""}) {
        EXPECT_FALSE(content.resolve(name)) << name;
        EXPECT_FALSE(content.readBytes(name)) << name;
    }
    // Four names, each refused once by resolve and once by readBytes, with one line per refusal.
    EXPECT_EQ(takeLogLines().size(), 8u);
    // A name with dots in it is accepted as long as it ends inside the folder; this one comes down
    // to "manifest".
    EXPECT_TRUE(content.resolve("level/./../manifest"));
    EXPECT_TRUE(content.readText("manifest"));
}

} // namespace
} // namespace px
