// The level loader on the quoted table entries: limits, timed levels, goals, kinds and failure help.
#include <algorithm>

#include "board_scene_fixture.h"
#include "platform/core/log.h"

namespace {

// Starts a board scene for a stored level number and compares what the loader put into it with the
// values expected for that table entry. The settings store is the input, so each test writes its
// keys before the scene is created. One suite covers limits, goals and fruit kinds, a second
// varies the stored failure count, and a last test stores level numbers outside the tables.
struct LoadCase {
    int level;
    int moves;
    bool moveMode;
    int kinds;
    int targetScore;
    std::vector<std::pair<int, int>> goals; // type, count as stored in goalCounts
    int starScore;
};

class LevelLoading : public BoardSceneTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LevelLoading, ReadsLimitsGoalsAndKinds) {
    const LoadCase& expected = GetParam();
    GameScene* board = startLevel(expected.level);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->level, expected.level);
    EXPECT_EQ(board->movesLeft, expected.moves);
    EXPECT_EQ(board->moveLabel->getString(), std::to_string(expected.moves));
    EXPECT_EQ(board->moveMode, expected.moveMode);
    // Read back from the store, not from the scene: the kind of limit must be written there too, 0
    // for moves and 1 for seconds. The default of -1 makes a missing key fail in either case.
    EXPECT_EQ(px::settings().getInteger(saved::kMoveTime, -1), expected.moveMode ? 0 : 1);
    EXPECT_EQ(board->fruitKindCount, expected.kinds);
    ASSERT_EQ(static_cast<int>(board->fruitKinds.size()), expected.kinds);
    for (int kind : board->fruitKinds) {
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, 6);
        // The kinds are drawn per board, so their values are not fixed; each must occur once,
        // which with the size check rules out duplicates.
        EXPECT_EQ(std::count(board->fruitKinds.begin(), board->fruitKinds.end(), kind), 1);
    }
    EXPECT_EQ(board->targetScore, expected.targetScore);
    EXPECT_EQ(board->targetLabel->isVisible(), expected.targetScore > 0);
    EXPECT_EQ(board->goalCounts[0], -1); // the score goal lives in targetScore
    // Types without a goal must stay at -1, so a stray goal fails as surely as a missing one. A
    // count of 0, as for type 18 at level 8, still differs from having no goal.
    std::array<int, kGoalTypeCount> goals;
    goals.fill(-1);
    for (const auto& [type, count] : expected.goals)
        goals[type] = count;
    EXPECT_EQ(board->goalCounts, goals);
    EXPECT_EQ(board->starScore, expected.starScore);
}

INSTANTIATE_TEST_SUITE_P(QuotedEntries, LevelLoading,
                         ::testing::Values(LoadCase{1, 20, true, 3, 800, {}, 1000},
                                           LoadCase{8, 60, false, 3, 0, {{18, 0}, {1, 30}, {2, 30}}, 4250},
                                           LoadCase{9, 32, true, 5, 0, {{17, 3}, {18, 0}}, 3050},
                                           LoadCase{10, 20, true, 4, 0, {{1, 30}, {2, 30}, {3, 30}}, 3850},
                                           LoadCase{165, 180, false, 5, 5200, {}, 5600}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

struct FailureHelpCase {
    int level;
    int failures;
    int moves;
};

class FailureHelp : public BoardSceneTest, public ::testing::WithParamInterface<FailureHelpCase> {};

TEST_P(FailureHelp, TwoExtraMovesPerFailureFromTheTenth) {
    const FailureHelpCase& c = GetParam();
    px::settings().setInteger(saved::overCountKey(c.level), c.failures);
    GameScene* board = startLevel(c.level);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->movesLeft, c.moves);
}

// Worked for level 9 with its 32 moves: 9 failures add nothing, 10 add 2 * 10 = 20, and 20 add 40,
// which is the most, so 25 also gives 72. Negative counts add nothing.
INSTANTIATE_TEST_SUITE_P(Failures, FailureHelp,
                         ::testing::Values(FailureHelpCase{9, 9, 32}, FailureHelpCase{9, 10, 52},
                                           FailureHelpCase{9, 20, 72}, FailureHelpCase{9, 25, 72},
                                           // stored values no attempt could have written
                                           FailureHelpCase{5, 1 << 30, 62}, FailureHelpCase{5, INT_MAX, 62},
                                           FailureHelpCase{5, INT_MIN, 22}, FailureHelpCase{5, -15, 22},
                                           FailureHelpCase{8, 10, 80},   // seconds, in a timed level
                                           FailureHelpCase{1, 12, 20})); // never for the tutorial

using LevelNumber = BoardSceneTest;

TEST_F(LevelNumber, StoredLevelOutsideTheTablesPlaysTheNearestWithOneLogLine) {
    for (const auto& [stored, played] : {std::pair{0, 1}, {-3, 1}, {181, 180}, {5000, 180}}) {
        GameScene* board = startLevel(stored);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->level, played);
        const auto lines = game.takeLog();
        // The line has to quote the stored number, not the one played instead, and must appear
        // exactly once.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) {
                                    return line.find("PomelixCurrentLevel " + std::to_string(stored)) !=
                                           std::string::npos;
                                }),
                  1)
            << "stored " << stored;
    }
}

} // namespace
