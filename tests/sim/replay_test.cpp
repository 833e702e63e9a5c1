// A seed and a script reproduce a game exactly; another seed gives another game.
#include <gtest/gtest.h>

#include <cstdio>

#include "script_run.h"

namespace {

// A level of six kinds, a link forced onto its random board, and the refill that follows.
const std::string kReplay = "set PomelixCurrentLevel 121\n"
                            "start game\n"
                            "settle\n"
                            "piece 2,0 1\npiece 3,0 1\npiece 4,0 1\n"
                            "drag 2,0 3,0 4,0\n"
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

// The clock of the timed level, the intro and the refill all count game steps, so drawing at another rate
// changes nothing; odd waits land commands between the two steps of a 30 fps frame.
TEST(Replay, DrawingAt30Or144FramesASecondGivesTheDumpsOf60) {
    const std::string timed =
        "set PomelixCurrentLevel 16\nstart game\nsettle\nwait 0.05\ndump\n"
        "down 3,3\nwait 0.45\nmove 4,3\nwait 0.0167\nup\nwait 2.5\ndump\nsettle\ndump\n";
    for (const std::string& script : {timed, kReplay}) {
        const ScriptRun at60 = runScript(script, 42, 60);
        ASSERT_EQ(at60.status, 0) << at60.errors.front();
        for (const double fps : {30.0, 144.0}) {
            const ScriptRun other = runScript(script, 42, fps);
            EXPECT_EQ(other.status, 0);
            EXPECT_EQ(other.dumps, at60.dumps) << fps << " frames a second";
        }
    }
}

// A board seeded from the clock logs its seed, and that seed replays the same board.
TEST(Replay, TheLoggedSeedReplaysABoardSeededFromTheClock) {
    const std::string script = "set PomelixCurrentLevel 40\nstart game\ndump\n";
    const ScriptRun seen = runScript(script, std::nullopt);
    ASSERT_EQ(seen.status, 0);
    unsigned seed = 0;
    const nlohmann::json dump = seen.dump(0);
    for (const auto& line : dump["log"])
        std::sscanf(line.get<std::string>().c_str(), "board seed %u, level 40", &seed);
    ASSERT_NE(seed, 0u) << seen.dumps.front();
    const ScriptRun replayed = runScript("seed " + std::to_string(seed) + "\n" + script, std::nullopt);
    EXPECT_EQ(replayed.dump(0)["cellKinds"], dump["cellKinds"]);
    EXPECT_EQ(replayed.dump(0)["pieces"], dump["pieces"]);
}
