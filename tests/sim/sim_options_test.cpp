// The runner's command line: what it takes, and the message for each bad one.
#include <gtest/gtest.h>

#include <variant>

#include "tools/sim/sim_options.h"

namespace {

// Checks sim::parseOptions, which returns a variant: a message for a bad command line, or a
// SimOptions for a good one. A table of bad argument lists runs through one parameterized test,
// and the tests after it read the options of good lines. Each test first asserts which alternative
// is held, because std::get on the other one throws.
struct BadOptions {
    std::vector<std::string> args;
    const char* message;
};

class BadCommandLine : public testing::TestWithParam<BadOptions> {};

TEST_P(BadCommandLine, IsRefusedWithItsMessage) {
    const auto parsed = sim::parseOptions(GetParam().args, POMELIX_CONTENT_DIR);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), GetParam().message);
}

// A seed is taken whole or refused: "12ab" is not cut to 12, and "-1" is not wrapped round to
// 4294967295.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLine,
    testing::Values(
        BadOptions{{"--seed"}, "--seed needs a value"},
        BadOptions{{"--seed", "-1"}, "--seed needs a whole number 0 to 4294967295, got \"-1\""},
        BadOptions{{"--seed", "12ab"}, "--seed needs a whole number 0 to 4294967295, got \"12ab\""},
        BadOptions{{"--content", "/no/such/folder"}, "no content folder at \"/no/such/folder\""},
        BadOptions{{"--fast"}, "unknown option \"--fast\""},
        BadOptions{{"a.sim", "b.sim"}, "one script at most (got \"a.sim\" and \"b.sim\")"},
        BadOptions{{"--window"}, "--window needs a script file"},
        BadOptions{{"--window", "--headless", "a.sim"}, "--window and --headless: one or the other"},
        BadOptions{
            {"--size", "1080"},
            "--size needs WIDTHxHEIGHT in whole pixels (1 to 16384 each), such as 1080x1920, got \"1080\""},
        BadOptions{{"--window", "--seed", "3", "a.sim"},
                   "--window takes its seed and settings from the script: no --settings or --seed "
                   "with it"}));

TEST(CommandLine, TakesEveryOptionAndTheScript) {
    const auto parsed = sim::parseOptions(
        {"--headless", "--seed", "4294967295", "--settings", "s.txt", "--size", "1080x1920", "play.sim"},
        POMELIX_CONTENT_DIR);
    // The std::get after << runs only when the assertion fails, and then the variant holds the
    // string.
    ASSERT_TRUE(std::holds_alternative<sim::SimOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<sim::SimOptions>(parsed);
    // The highest value a uint32_t holds, and the upper end named in the seed's error message.
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.settingsFile, std::filesystem::path("s.txt"));
    EXPECT_EQ(options.script, std::filesystem::path("play.sim"));
    // No --content is given here, so the folder passed as the second argument stays.
    EXPECT_EQ(options.contentDir, std::filesystem::path(POMELIX_CONTENT_DIR));
    EXPECT_FALSE(options.window);
    EXPECT_EQ(options.frame, (px::Size{1080, 1920}));
    const auto windowed = sim::parseOptions({"--window", "play.sim"}, POMELIX_CONTENT_DIR);
    ASSERT_TRUE(std::holds_alternative<sim::SimOptions>(windowed)) << std::get<std::string>(windowed);
    EXPECT_TRUE(std::get<sim::SimOptions>(windowed).window);
}

TEST(CommandLine, HelpIsAFlagWhereverItStands) {
    for (const auto& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--seed", "3", "--help", "a.sim"}}) {
        const auto parsed = sim::parseOptions(args, POMELIX_CONTENT_DIR);
        ASSERT_TRUE(std::holds_alternative<sim::SimOptions>(parsed)) << args[0];
        EXPECT_TRUE(std::get<sim::SimOptions>(parsed).help) << args[0];
    }
}

TEST(CommandLine, ADashOrNothingMeansStandardInput) {
    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"-"}}) {
        const auto parsed = sim::parseOptions(args, POMELIX_CONTENT_DIR);
        // No args[0] in a failure message here, unlike the help test: the first list is empty.
        ASSERT_TRUE(std::holds_alternative<sim::SimOptions>(parsed));
        // An unset script stands for standard input, so "-" must not be kept as a file name.
        EXPECT_FALSE(std::get<sim::SimOptions>(parsed).script);
    }
}

} // namespace
