// The player's command line: --help is a request, not an option missing its value.
#include <gtest/gtest.h>

#include "tools/autoplay/autoplay_options.h"

namespace {

TEST(AutoplayOptions, HelpIsAFlagWhereverItStands) {
    // The third list puts --help after a complete option and its value, so the flag must be
    // accepted in later positions too.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--levels", "3", "--help"}}) {
        const auto parsed = autoplay::parseAutoplayOptions(args, "content");
        // The result holds either options or an error text; stopping here keeps std::get below
        // from throwing on the wrong one.
        ASSERT_TRUE(std::holds_alternative<autoplay::AutoplayOptions>(parsed)) << args[0];
        EXPECT_TRUE(std::get<autoplay::AutoplayOptions>(parsed).help);
    }
}

TEST(AutoplayOptions, AValueLeftOutIsStillNamed) {
    const auto parsed = autoplay::parseAutoplayOptions({"--levels"}, "content");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), "--levels needs a value");
}

} // namespace
