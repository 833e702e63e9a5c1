// A game the player saved as a scenario replays to the same end in a fresh runner.
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/autoplay/game_player.h"
#include "tools/sim/scenario_run.h"

namespace autoplay {
namespace {

struct ReplayCase {
    const char* name;
    int level;
    uint32_t seed;
    Strategy strategy;
};

class SavedGame : public ::testing::TestWithParam<ReplayCase> {};

nlohmann::json lastDump(const std::string& script, uint32_t seed) {
    std::istringstream in(script);
    std::ostringstream dumps, errors;
    sim::SimOptions options;
    options.contentDir = POMELIX_CONTENT_DIR;
    options.seed = seed;
    EXPECT_EQ(sim::runScenario(in, dumps, errors, options), 0) << errors.str();
    std::string line, last;
    std::istringstream lines(dumps.str());
    while (std::getline(lines, line))
        last = line;
    return nlohmann::json::parse(last);
}

TEST_P(SavedGame, ReplaysToTheSameEnd) {
    const ReplayCase& c = GetParam();
    GameRecord record;
    {
        std::ostringstream dumps;
        sim::SimSession session(sim::SimOptions{POMELIX_CONTENT_DIR, {}, {}, {}}, dumps);
        // A game before it, so the saved one must not depend on what the session played earlier.
        playGame(session, {c.level == 2 ? 3 : 2, c.seed + 1, c.strategy, kSlowThinker, {}, {}});
        record = playGame(session, {c.level, c.seed, c.strategy, kSlowThinker, {}, {}});
    }
    ASSERT_NE(record.outcome, Outcome::Stalled) << record.stall;
    ASSERT_GT(record.links, 0);
    const nlohmann::json end = lastDump(record.script, c.seed);
    EXPECT_EQ(end["score"], record.score);
    EXPECT_EQ(end["dialogs"][0], record.outcome == Outcome::Win ? "WinLayer" : "GameOver");
    if (record.outcome == Outcome::Win) {
        EXPECT_EQ(end["stars"], record.stars);
    }
}

// Moves and seconds, obstacles and collectibles, a win and a loss, every player.
INSTANTIATE_TEST_SUITE_P(Levels, SavedGame,
                         ::testing::Values(ReplayCase{"tutorial", 1, 4, Strategy::Greedy},
                                           ReplayCase{"timed", 8, 2, Strategy::Greedy},
                                           ReplayCase{"collectibles", 11, 3, Strategy::Greedy},
                                           ReplayCase{"ice", 30, 5, Strategy::Naive},
                                           ReplayCase{"late", 141, 1, Strategy::Greedy},
                                           ReplayCase{"casual_timed", 36, 2, Strategy::Casual}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace autoplay
