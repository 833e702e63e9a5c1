// A script's frame: the start-up routine sees it as a phone's screen, the screens are drawn at its pixels,
// and it cannot change once a start has laid them out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "script_run.h"

namespace {

// Width and height from a PNG's header.
std::pair<uint32_t, uint32_t> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&header](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return {word(16), word(20)};
}

TEST(ScriptFrame, TheStartUpRoutineAndTheScreensTakeTheScriptsFrame) {
    struct Case {
        const char* frame;
        int screenScale; // the small-screen setting, which looks at the frame before any design size
        uint32_t width, height;
    };
    const Case cases[] = {{"240x320", 1, 240, 320}, {"1080x1920", 0, 1080, 1920}, {"480x800", 0, 480, 800}};
    for (const Case& c : cases) {
        const auto shot = std::filesystem::path(SIM_ACTUAL_DIR) /
                          ("frame-" + std::string(c.frame) + "-" + std::to_string(getpid()) + ".png");
        const ScriptRun run = runScript(std::string("frame ") + c.frame +
                                        "\nstart boot\nwait 2\nscreenshot " + shot.string() + "\ndump\n");
        ASSERT_EQ(run.status, 0) << c.frame << ": " << run.errors.front();
        EXPECT_EQ(run.dump(0)["scene"], "MenuScene") << c.frame;
        EXPECT_EQ(run.dump(0)["settings"]["PomelixScreenScale"], c.screenScale) << c.frame;
        EXPECT_EQ(pngSize(shot), std::make_pair(c.width, c.height)) << c.frame;
        std::filesystem::remove(shot);
    }
}

TEST(ScriptFrame, IsFixedOnceAStartHasRun) {
    const ScriptRun run = runScript("start menu\nframe 1080x1920\ndump\n");
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0], "line 2: frame: comes before the first start: a start lays the screens out");
}

} // namespace
