// Fingers on an exact board: drags pass through their cells only, and the link follows the real handlers.
#include <gtest/gtest.h>

#include "script_run.h"

namespace {

// Level 2 reshaped to 3 x 3 (columns 2 to 4, rows 2 to 4) and past its intro.
const std::string kSmallBoard = "layout 2 2|2|2^2|3|2^2|4|2^3|2|2^3|3|2^3|4|2^4|2|2^4|3|2^4|4|2\n"
                                "set PomelixCurrentLevel 2\n"
                                "start game\n"
                                "settle\n";

// Rows top first, columns 2 to 4; every cell of the small board gets its piece.
std::string lay(const std::array<const char*, 3>& topFirst) {
    std::string lines;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            lines += "piece " + std::to_string(c + 2) + "," + std::to_string(4 - r) + " " +
                     std::string(1, topFirst[static_cast<size_t>(r)][c]) + "\n";
    return lines;
}

nlohmann::json cells(std::initializer_list<std::array<int, 2>> list) {
    nlohmann::json result = nlohmann::json::array();
    for (const auto& cell : list)
        result.push_back({cell[0], cell[1]});
    return result;
}

TEST(Drag, ADiagonalStepLeavesTheCornerCellsOut) {
    // From 2,2 to 3,3 the finger crosses the corner shared with 3,2 and 2,3, both of the link's kind.
    const ScriptRun run =
        runScript(kSmallBoard + lay({"221", "112", "112"}) + "down 2,2\nmove 3,3\nmove 4,4\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors.front();
    EXPECT_EQ(run.dump(0)["link"], cells({{2, 2}, {3, 3}, {4, 4}}));
}

TEST(Drag, AStraightStepOverACellTakesItOnTheWay) {
    const ScriptRun run = runScript(kSmallBoard + lay({"232", "323", "111"}) + "down 2,2\nmove 4,2\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors.front();
    EXPECT_EQ(run.dump(0)["link"], cells({{2, 2}, {3, 2}, {4, 2}}));
}

TEST(Drag, LiftingOneOfTwoFingersKeepsTheLink) {
    const ScriptRun run = runScript(kSmallBoard + lay({"232", "323", "111"}) +
                                    "down 2,2\ndown2 4,4\nmove 3,2\nmove 4,2\nup2\ndump\nup\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors.front();
    EXPECT_EQ(run.dump(0)["link"], cells({{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(run.dump(0)["score"], 0);
    EXPECT_EQ(run.dump(1)["link"], nlohmann::json::array());
    EXPECT_EQ(run.dump(1)["score"], 45);
}

TEST(Drag, AFingerCannotGoDownTwice) {
    const ScriptRun run = runScript(kSmallBoard + "down 2,2\ndown 3,3\nup\nup2\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, (std::vector<std::string>{"line 6: down: the first finger is already down",
                                                    "line 8: up2: the second finger is not down"}));
}

TEST(Piece, IsRefusedUnderALinkAndWhileTheBoardIsBusy) {
    const ScriptRun run = runScript(kSmallBoard + lay({"232", "323", "111"}) +
                                    "down 2,2\npiece 2,2 3\nmove 4,2\nup\npiece 3,4 1\ndump\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, (std::vector<std::string>{"line 15: piece: a link is being drawn (up first)",
                                                    "line 18: piece: the board is busy (settle first)"}));
    EXPECT_EQ(run.dump(0)["score"], 45);
}

} // namespace
