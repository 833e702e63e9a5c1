// A seed and a script reproduce a game exactly; another seed gives another game.
#include <gtest/gtest.h>

#include "script_run.h"

namespace {

// A level of six kinds, a link forced onto its random board, and the refill that follows.
const std::string kReplay = "set PomelixCurrentLevel 121\n"
                            "start game\n"
                            "settle\n"
                            "piece 2,1 1\npiece 3,1 1\npiece 4,1 1\n"
                            "drag 2,1 3,1 4,1\n"
                            "settle\n"
                            "dump\n";

TEST(Replay, TheSameSeedGivesTheSameDumps) {
    const ScriptRun first = runScript(kReplay, 42);
    const ScriptRun second = runScript(kReplay, 42);
    ASSERT_EQ(first.status, 0) << first.errors.front();
    ASSERT_EQ(first.dumps.size(), 1u);
    EXPECT_EQ(first.dump(0)["score"], 45);
    EXPECT_EQ(first.dumps, second.dumps);
}

TEST(Replay, AnotherSeedGivesAnotherBoard) {
    const ScriptRun first = runScript(kReplay, 42);
    const ScriptRun other = runScript(kReplay, 43);
    ASSERT_EQ(other.status, 0) << other.errors.front();
    EXPECT_NE(first.dump(0)["cellKinds"], other.dump(0)["cellKinds"]);
}

TEST(Replay, EveryStartOfTheScriptReplaysTheSeed) {
    const ScriptRun run = runScript("set PomelixCurrentLevel 30\nstart game\ndump\nstart game\ndump\n", 7);
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(run.dump(0)["cellKinds"], run.dump(1)["cellKinds"]);
    EXPECT_EQ(run.dump(0)["fruitKinds"], run.dump(1)["fruitKinds"]);
}

} // namespace
