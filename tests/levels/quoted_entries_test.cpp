// The entries the game's design fixes, and the level-1 map with the tutorial board its hints point at.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "board/level_record.h"
#include "content/levels/level_tables.h"
#include "level1_map.h"

namespace px {
namespace {

using CellSet = std::set<std::tuple<int, int, int>>;

CellSet cellSet(const std::vector<LayoutCell>& cells) {
    CellSet set;
    for (const LayoutCell& c : cells)
        set.insert({c.x, c.y, c.code});
    return set;
}

// The tutorial board, top row (row 6) first over columns 2 to 6: A plain, B code 13, C code 14.
CellSet tutorialBoard() {
    const char* rows[] = {"BCBBC", "CAAAC", "BCCCB", "AABAA", "ABACA"};
    CellSet set;
    for (int top = 0; top < 5; ++top) {
        for (int u = 0; u < 5; ++u) {
            const char mark = rows[top][u];
            set.insert({2 + u, 6 - top, mark == 'A' ? 2 : mark == 'B' ? 13 : 14});
        }
    }
    return set;
}

TEST(QuotedEntries, LevelTableHoldsThemVerbatim) {
    const std::pair<int, std::string_view> quoted[] = {
        {1, "1^20#3|0:800@1000"},       {8, "8^60#3|18:0,1:30,2:30@4250"},
        {9, "9^32#5|17:3,18:0@3050"},   {10, "10^20#4|1:30,2:30,3:30@3850"},
        {165, "165^180#5|0:5200@5600"},
    };
    for (const auto& [level, entry] : quoted)
        EXPECT_EQ(LevelData[level - 1], entry) << "level " << level;
}

TEST(QuotedEntries, FirstLayoutEntryAndLevelOneMapHoldTheTutorialBoard) {
    const auto entry = readLevelLayout(1, LevelTileData[0]);
    ASSERT_TRUE(entry);
    EXPECT_EQ(cellSet(*entry), tutorialBoard());
    EXPECT_EQ(levelOneMapLayout(), LevelTileData[0]);
}

TEST(QuotedEntries, TutorialHintCellsAreLinkablePlainPieces) {
    // The hint cells as (column, row counted from the top); each hint must be one chain of first-kind pieces.
    const std::vector<std::pair<int, int>> hints[] = {
        {{3, 3}, {4, 3}, {5, 3}},
        {{2, 5}, {2, 6}, {3, 5}, {4, 6}, {5, 5}, {6, 6}, {6, 5}},
    };
    const CellSet board = tutorialBoard();
    for (const auto& hint : hints) {
        for (size_t i = 0; i < hint.size(); ++i) {
            const auto [x, top] = hint[i];
            EXPECT_TRUE(board.count({x, 8 - top, 2})) << x << "," << top;
            if (i > 0) {
                EXPECT_LE(std::abs(x - hint[i - 1].first), 1);
                EXPECT_LE(std::abs(top - hint[i - 1].second), 1);
            }
        }
    }
}

} // namespace
} // namespace px
