// The end of a level reached through the runner: an exhausted level ends once its board is at rest, even
// after a reshuffle, `settle` comes back once a dialog is open, and `start` over the pause dialog plays on.
#include <gtest/gtest.h>

#include <algorithm>

#include "script_run.h"

namespace {

// Level 2 as three cells in a row (columns 2 to 4 of row 2), two kinds and an open goal of 30 pieces.
const std::string kThreeCells = "leveldata 2 2^2#2|1:30@1000\n"
                                "layout 2 2|2|2^3|2|2^4|2|2\n"
                                "set PomelixCurrentLevel 2\n"
                                "start game\n"
                                "settle\n";

std::string layRow(int type) {
    std::string lines;
    for (int c = 2; c <= 4; ++c)
        lines += "piece " + std::to_string(c) + ",2 " + std::to_string(type) + "\n";
    return lines;
}

const std::string kLink = "drag 2,2 3,2 4,2\nsettle\n";

TEST(ExhaustedLevel, EndsWhenTheBoardComesToRestEvenAfterAReshuffle) {
    // Two random kinds refill three cells: most seeds leave no link and the board reshuffles after the last
    // move, which used to leave it at 0 moves with no dialog and taking links below 0.
    int reshuffled = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        const ScriptRun run = runScript(
            kThreeCells + layRow(1) + kLink + layRow(1) + kLink + "dump\n" + kLink + "dump\n", seed);
        ASSERT_EQ(run.status, 0) << run.errors.front();
        const nlohmann::json end = run.dump(0);
        for (const auto& line : end["log"])
            if (line.get<std::string>().find("shuffles") != std::string::npos) ++reshuffled;
        EXPECT_EQ(end["movesLeft"], 0) << "seed " << seed;
        EXPECT_EQ(end["dialogs"], nlohmann::json::array({"GameOver"})) << "seed " << seed;
        EXPECT_EQ(run.dump(1)["movesLeft"], 0) << "seed " << seed;
        EXPECT_EQ(run.dump(1)["score"], end["score"]) << "no link is taken at 0 moves; seed " << seed;
    }
    EXPECT_GT(reshuffled, 0) << "no seed took the reshuffle path";
}

TEST(SettleCommand, ComesBackWhenTheLastMoveWinsWithNoBoosterLeft) {
    // One move, a goal of three pieces of the first kind: the last move wins and leaves `clearing` at 1.
    const ScriptRun run = runScript("leveldata 2 2^1#1|1:3@1000\n"
                                    "layout 2 2|2|2^3|2|2^4|2|2\n"
                                    "set PomelixCurrentLevel 2\n"
                                    "start game\n"
                                    "settle\n"
                                    "dump\n" +
                                    kLink + "dump\n");
    ASSERT_EQ(run.status, 0) << run.errors.front();
    const int kind = run.dump(0)["fruitKinds"][0];
    ASSERT_EQ(run.dump(0)["pieces"][2][2]["type"], kind);
    EXPECT_EQ(run.dump(1)["dialogs"], nlohmann::json::array({"WinLayer"}));
    EXPECT_EQ(run.dump(1)["levelOver"], true);
}

TEST(StoredLevel, OutsideTheTablesIsOneLevelForTheBoardAndItsWinDialog) {
    const ScriptRun run = runScript("leveldata 180 180^1#1|1:3@1000\n"
                                    "layout 180 2|2|2^3|2|2^4|2|2\n"
                                    "set PomelixCurrentLevel 181\n"
                                    "start game\n"
                                    "settle\n" +
                                    kLink + "dump\n");
    ASSERT_EQ(run.status, 0) << run.errors.front();
    const nlohmann::json end = run.dump(0);
    EXPECT_EQ(end["level"], 180);
    EXPECT_EQ(end["dialogs"], nlohmann::json::array({"WinLayer"}));
    EXPECT_EQ(end["settings"]["PomelixCurrentLevel"], 180);
    EXPECT_EQ(end["settings"]["PomelixScore180"], 45);
    EXPECT_NE(std::find(end["host"].begin(), end["host"].end(), "SetUmengWin(180,1)"), end["host"].end())
        << end["host"].dump();
}

TEST(StartCommand, OverThePauseDialogPlaysOn) {
    const ScriptRun run =
        runScript(kThreeCells + "click btPause\nstart game\nsettle\n" + layRow(1) + kLink + "dump\n");
    ASSERT_EQ(run.status, 0) << run.errors.front();
    EXPECT_EQ(run.dump(0)["dialogs"], nlohmann::json::array());
    EXPECT_EQ(run.dump(0)["movesLeft"], 1) << "the link was taken on the new board";
}

} // namespace
