// The desktop command line: what it accepts, and a clear message for what it does not.
#include <gtest/gtest.h>

#include "launch/desktop_options.h"

namespace {

using launch::parseDesktopOptions;

// An empty argument list has to parse successfully, since each option has a default. The settings
// file is the one value left unset here, so a caller can tell "none named" from a path.
TEST(DesktopOptions, DefaultsToAPortraitWindowWithTheDesktopHost) {
    const auto parsed = parseDesktopOptions({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->size, (px::Size{480, 800}));
    EXPECT_TRUE(parsed.options->withHost);
    EXPECT_FALSE(parsed.options->headless);
    EXPECT_FALSE(parsed.options->settingsFile);
}

// Two parses share the work: the first goes through the headless options, the second shows that
// recording is accepted without --headless.
TEST(DesktopOptions, ReadsEveryOption) {
    const auto parsed =
        parseDesktopOptions({"--size", "1200x1600", "--settings", "s.txt", "--content", "c", "--host", "none",
                             "--headless", "--screenshot", "a.png", "--frames", "90"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const auto& o = *parsed.options;
    EXPECT_EQ(o.size, (px::Size{1200, 1600}));
    EXPECT_EQ(o.settingsFile, std::filesystem::path("s.txt"));
    EXPECT_EQ(o.contentDir, std::filesystem::path("c"));
    EXPECT_FALSE(o.withHost);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.frames, 90);
    const auto recorded =
        parseDesktopOptions({"--record", "r.sim", "--seed", "4294967295", "--size", "1080x1920"});
    ASSERT_TRUE(recorded.options) << recorded.error;
    EXPECT_EQ(recorded.options->record, std::filesystem::path("r.sim"));
    // 4294967295 is the largest 32-bit unsigned value; the refusal table below holds its neighbour
    // 4294967296, so the two pin the limit from both sides.
    EXPECT_EQ(recorded.options->seed, 4294967295u);
}

// 2 s × 60 gives exactly 120 frames, while 1.41 s × 60 = 84.6 becomes 85, so a run never covers
// less time than was asked for. Both lines pass --headless because --seconds is refused without
// it.
TEST(DesktopOptions, SecondsBecomeFramesOfASixtiethRoundedUp) {
    EXPECT_EQ(parseDesktopOptions({"--headless", "--seconds", "2"}).options->frames, 120);
    EXPECT_EQ(parseDesktopOptions({"--headless", "--seconds", "1.41"}).options->frames, 85);
}

TEST(DesktopOptions, RefusesWhatItCannotUseWithAMessageNamingIt) {
    // Each row pairs a command line with text its message must contain. "0x800" is a size of zero
    // width, not a hexadecimal number, and '0' is searched with its quotes so that another zero in
    // the message cannot satisfy it.
    const std::vector<std::pair<std::vector<std::string>, std::string>> wrong = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--size", "1080"}, "1080"},
        {{"--size", "0x800"}, "0x800"},
        {{"--size", "-480x800"}, "-480x800"},
        {{"--size", "480x800x2"}, "480x800x2"},
        {{"--size"}, "needs a value"},
        {{"--host", "android"}, "android"},
        {{"--frames", "0"}, "'0'"},
        {{"--frames", "1e3"}, "1e3"},
        {{"--seconds", "-1"}, "-1"},
        {{"--screenshot", "a.png"}, "--headless"},
        {{"--seconds", "2"}, "--seconds works with --headless only"},
        {{"--frames", "9"}, "--frames works with --headless only"},
        {{"--seed", "-1"}, "-1"},
        {{"--seed", "4294967296"}, "4294967296"},
        {{"--size", "16385x800"}, "16385x800"},
        {{"--replay", "r.sim"}, "pomelix-sim FILE"},
    };
    for (const auto& [args, named] : wrong) {
        const auto parsed = parseDesktopOptions(args);
        EXPECT_FALSE(parsed.options) << args.front();
        // Only a substring is compared, so the wording around the named part may change freely.
        EXPECT_NE(parsed.error.find(named), std::string::npos) << parsed.error;
    }
}

TEST(DesktopOptions, UsageNamesEveryOption) {
    const std::string usage = launch::desktopUsage("pomelix");
    // This list is kept by hand: a new option goes unchecked until it is added here.
    for (const char* option : {"--size", "--settings", "--content", "--host", "--headless", "--screenshot",
                               "--frames", "--seconds", "--record", "--seed", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(DesktopOptions, ContentIsFoundNextToTheProgramFirstThenInTheSourceTree) {
    const auto dir = std::filesystem::path(testing::TempDir()) / "pomelix-options-test";
    // A bin/content folder left by an aborted run would be found first and fail the source-tree
    // check below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "bin");
    EXPECT_EQ(launch::findContentDir(dir / "bin"),
              std::filesystem::path(POMELIX_CONTENT_DIR).lexically_normal());
    // The folder stays empty: its existence alone makes it win over the source tree.
    std::filesystem::create_directories(dir / "bin" / "content");
    EXPECT_EQ(launch::findContentDir(dir / "bin"), (dir / "bin" / "content").lexically_normal());
    std::filesystem::remove_all(dir);
}

// A folder named explicitly is not replaced by a fallback when it is missing: the result has no
// directory, only the error. An existing one comes back just as it was given.
TEST(DesktopOptions, AContentFolderNamedButMissingIsNamedInTheMessage) {
    launch::DesktopOptions options;
    options.contentDir = "/nonexistent";
    const launch::ContentChoice choice = launch::chooseContentDir(options, testing::TempDir());
    EXPECT_FALSE(choice.dir);
    EXPECT_NE(choice.error.find("'/nonexistent' given with --content"), std::string::npos) << choice.error;
    options.contentDir = POMELIX_CONTENT_DIR;
    EXPECT_EQ(launch::chooseContentDir(options, testing::TempDir()).dir, options.contentDir);
}

} // namespace
