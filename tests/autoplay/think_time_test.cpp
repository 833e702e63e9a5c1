// The players' command line and the think-time model of timed levels: spotting a link and dragging each piece
// cost seconds off the clock.
#include <sstream>

#include <gtest/gtest.h>

#include "tools/autoplay/autoplay_options.h"
#include "tools/autoplay/game_player.h"

namespace autoplay {
namespace {

TEST(AutoplayOptions, NamesTheStrategiesAndThinkTimes) {
    struct Case {
        std::vector<std::string> args;
        Strategy strategy;
        ThinkTime think;
    };
    for (const Case& c : {Case{{"--strategy", "casual", "--think", "slow"}, Strategy::Casual, kSlowThinker},
                          Case{{"--think", "fast"}, Strategy::Greedy, kFastThinker},
                          Case{{"--strategy", "naive", "--think", "1.5"}, Strategy::Naive, {1.5, 0}}}) {
        const auto parsed = parseAutoplayOptions(c.args, ".");
        ASSERT_TRUE(std::holds_alternative<AutoplayOptions>(parsed)) << std::get<std::string>(parsed);
        const auto& options = std::get<AutoplayOptions>(parsed);
        EXPECT_EQ(options.strategy, c.strategy);
        EXPECT_EQ(options.think.spot, c.think.spot);
        EXPECT_EQ(options.think.perPiece, c.think.perPiece);
    }
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--think", "quick"}, {"--think", "-1"}, {"--strategy", "clever"}})
        EXPECT_TRUE(std::holds_alternative<std::string>(parseAutoplayOptions(bad, "."))) << bad[1];
}

TEST(ThinkTime, SpottingAndDraggingBothCostTheClock) {
    // Level 16 gives 90 seconds. A link costs the spotting plus each piece dragged: 30 s to spot, or 10 s
    // a piece over at least three pieces, leaves time for three links at most; the fast player makes more.
    std::ostringstream dumps;
    sim::SimSession session(sim::SimOptions{POMELIX_CONTENT_DIR, {}, {}, {}}, dumps);
    const auto linksAt = [&](ThinkTime think) {
        const GameRecord record = playGame(session, {16, 3, Strategy::Casual, think, {}, {}});
        EXPECT_NE(record.outcome, Outcome::Stalled) << record.stall;
        EXPECT_TRUE(record.timed);
        return record.links;
    };
    EXPECT_LE(linksAt({30, 0}), 3);
    EXPECT_LE(linksAt({0, 10}), 3);
    EXPECT_GT(linksAt(kFastThinker), 3);
}

} // namespace
} // namespace autoplay
