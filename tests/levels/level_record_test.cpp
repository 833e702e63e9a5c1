// The splitter, the number reading and the entry readers on exact edge cases and malformed entries.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/level_record.h"
#include "platform/core/log.h"

namespace px {
namespace {

using Pieces = std::vector<std::string>;

// A rejected entry gives nothing and exactly one log line.
template <class Read> void expectRejected(Read read, const std::string& entry, const std::string& line) {
    // Drains whatever earlier reads logged, so the comparison below sees the lines of this entry
    // alone.
    takeLogLines();
    EXPECT_FALSE(read(entry)) << entry;
    EXPECT_EQ(takeLogLines(), std::vector<std::string>{line}) << entry;
}

TEST(SplitText, KeepsEveryPieceBetweenSeparators) {
    struct Case {
        std::string text, separator;
        Pieces pieces;
    };
    // A text with n separators gives n + 1 pieces: "a^^b" holds two, so an empty piece stands in
    // the middle, and the empty text still gives one empty piece rather than none. An empty
    // separator cuts nothing and returns the whole text.
    const Case cases[] = {
        {"a^b^c", "^", {"a", "b", "c"}},  {"a^^b", "^", {"a", "", "b"}}, {"", "^", {""}},
        {"a^", "^", {"a", ""}},           {"^a", "^", {"", "a"}},        {"abc", "^", {"abc"}},
        {"a<>b<>", "<>", {"a", "b", ""}}, {"aaa", "aa", {"", ""}},       {"abc", "", {"abc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitText(c.text, c.separator), c.pieces) << '"' << c.text << '"';
}

// The text found between the two marks is itself split at commas: in "8^60#3|18:0,1:30,2:30@4250"
// the part from '|' to '@' comes back as three goals. An empty stretch, as in "1^#3", gives one
// empty piece.
TEST(SplitBetween, TakesTheTextBetweenTheFirstOccurrences) {
    struct Case {
        std::string text, first, second;
        Pieces pieces;
    };
    const Case cases[] = {
        {"1^20#3|0:800@1000", "^", "#", {"20"}},
        {"1^20#3|0:800@1000", "#", "|", {"3"}},
        {"1^20#3|0:800@1000", "|", "@", {"0:800"}},
        {"8^60#3|18:0,1:30,2:30@4250", "|", "@", {"18:0", "1:30", "2:30"}},
        {"1^#3", "^", "#", {""}},
        {"20#3", "^", "#", {"20"}},          // no first: from the start
        {"1^20", "^", "#", {"20"}},          // no second: to the end
        {"5#1^20,7", "^", "#", {"20", "7"}}, // second before first: to the end
        {"1^2^3#4#", "^", "#", {"2^3"}},
    };
    // A missing or misplaced mark is no failure here, so a reader that must refuse such an entry
    // has to look for the marks itself.
    for (const Case& c : cases) {
        EXPECT_EQ(splitBetween(c.text, c.first, c.second), c.pieces) << c.text << ' ' << c.first << c.second;
    }
}

// Blanks and one sign may lead, and reading stops at the first character that is no digit, so
// "0:800" gives 0 and "- 3" gives 0 because a blank follows the sign. Text without a number also
// gives 0, which callers cannot tell from a real zero. Values out of range are held at INT_MAX or
// INT_MIN, where atoi leaves the result undefined.
TEST(LeadingInt, ReadsLikeAtoiWithoutOverflow) {
    const std::pair<std::string, int> cases[] = {
        {"42", 42},
        {"  7x", 7},
        {"\t\n12", 12},
        {"-3", -3},
        {"+5", 5},
        {"", 0},
        {"abc", 0},
        {"- 3", 0},
        {"1 2", 1},
        {"0:800", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"99999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leadingInt(text), value) << '"' << text << '"';
}

TEST(ReadLevelRecord, ReadsLimitKindsGoalsAndStarScale) {
    // The marks fix the order of the fields: limit 60 up to '#', 3 kinds up to '|', goals as
    // type:count pairs up to '@', then the star scale 4250.
    const auto record = readLevelRecord(8, "8^60#3|18:0,1:30,2:30@4250");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->limit, 60);
    EXPECT_TRUE(record->timed);
    EXPECT_EQ(record->kindCount, 3);
    ASSERT_EQ(record->goals.size(), 3u);
    EXPECT_EQ(record->goals[0].type, 18);
    EXPECT_EQ(record->goals[2].type, 2);
    EXPECT_EQ(record->goals[2].count, 30);
    EXPECT_EQ(record->starScale, 4250);
}

// One number serves as the limit of both sorts of level, and its size alone picks the sort. The
// neighbours 59 and 60 hold the border from both sides.
TEST(ReadLevelRecord, LimitAbove59IsTimed) {
    EXPECT_TRUE(readLevelRecord(2, "2^60#3|0:800@1000")->timed);
    EXPECT_FALSE(readLevelRecord(2, "2^59#3|0:800@1000")->timed);
}

TEST(ReadLevelRecord, ReadsSloppyTextAsTheGameDoes) {
    // Blanks and trailing junk around numbers, a missing level number and a third goal field are tolerated.
    const auto record = readLevelRecord(3, "^ 25x#4 |1:30:9, 2 :12@2000abc");
    // The limit text " 25x" reads as 25, the goal "1:30:9" keeps 30 and ignores the 9, and " 2 "
    // still names type 2.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->limit, 25);
    EXPECT_EQ(record->kindCount, 4);
    ASSERT_EQ(record->goals.size(), 2u);
    EXPECT_EQ(record->goals[0].count, 30);
    EXPECT_EQ(record->goals[1].type, 2);
    EXPECT_EQ(record->goals[1].count, 12);
    EXPECT_EQ(record->starScale, 2000);
}

// These faults reject the entry as a whole, unlike a bad goal, which costs that goal alone. Kind
// counts 0 and 7 sit just outside the allowed 1 to 6.
TEST(ReadLevelRecord, RejectsEntriesTheBoardCannotBeBuiltFrom) {
    const std::pair<std::string, std::string> cases[] = {
        {"7^20#3|0:800", "no '@'"},
        {"7 20#3|0:800@1000", "no '^'"},
        {"7^20 3|0:800@1000", "no '#'"},
        {"7^20#3 0:800@1000", "no '|'"},
        {"7^20#0|0:800@1000", "fruit kinds 0 outside 1 to 6"},
        {"7^20#7|0:800@1000", "fruit kinds 7 outside 1 to 6"},
        {"7^0#3|0:800@1000", "limit 0 leaves nothing to play"},
        {"7^-4#3|0:800@1000", "limit -4 leaves nothing to play"},
    };
    // Binds the level number, since expectRejected calls its reader with the entry alone.
    const auto read = [](const std::string& entry) { return readLevelRecord(7, entry); };
    for (const auto& [entry, fault] : cases)
        expectRejected(read, entry, "LevelData level 7: " + fault);
}

TEST(ReadLevelRecord, ABadGoalIsSkippedWithOneLineAndTheOthersKept) {
    // Each entry pairs one bad goal with the good goal 0:800, so the single survivor is known by
    // its count. The comma before '@' in the second entry makes an empty goal, and type 15 fails
    // although it lies between 0 and 20.
    const std::pair<std::string, std::string> cases[] = {
        {"7^20#3|1,0:800@1000", "goal '1' has no count"},
        {"7^20#3|0:800,@1000", "goal '' has no count"},
        {"7^20#3|21:0,0:800@1000", "goal type 21 outside 0 to 20"},
        {"7^20#3|-1:5,0:800@1000", "goal type -1 outside 0 to 20"},
        {"7^20#3|15:4,0:800@1000", "goal type 15 is no goal"},
        {"7^20#3|4:30,0:800@1000", "goal of kind 4 above the level's 3 kinds"},
        {"7^20#3|0:800,2:-3@1000", "goal '2:-3' has a negative count"},
    };
    for (const auto& [entry, fault] : cases) {
        takeLogLines();
        const auto record = readLevelRecord(7, entry);
        ASSERT_TRUE(record) << entry;
        ASSERT_EQ(record->goals.size(), 1u) << entry;
        EXPECT_EQ(record->goals[0].count, 800) << entry;
        EXPECT_EQ(takeLogLines(),
                  std::vector<std::string>{"LevelData level 7: " + fault + "; the goal is skipped"});
    }
    // When the last goal is skipped the entry fails too. Kind 9 exceeds the 3 kinds in play, so
    // the skip is logged first and the rejection comes last, which is why the last line is
    // compared.
    takeLogLines();
    EXPECT_FALSE(readLevelRecord(7, "7^20#3|9:30@1000")) << "no goal left";
    EXPECT_EQ(takeLogLines().back(), "LevelData level 7: no goal that can be played");
}

TEST(ReadLevelLayout, ReadsCellsInTextOrderAndDropsNonCells) {
    // Cells are parted by '^' and their numbers by '|', as column, row and code. A fourth number,
    // the 7 after 0|8|9, is ignored, and two of the five cells are dropped without rejecting the
    // layout.
    const auto cells = readLevelLayout(4, "3|0|2^0|8|9|7^1|1|0^2|2|-4^7|5|1");
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 3u);
    EXPECT_EQ((*cells)[0].x, 3);
    EXPECT_EQ((*cells)[1].y, 8);
    EXPECT_EQ((*cells)[1].code, 9);
    EXPECT_EQ((*cells)[2].code, kPlaceholderCode);
}

TEST(ReadLevelLayout, SkipsCellsTheBoardCannotHoldAndKeepsTheRest) {
    // Columns and rows run from 0 to 8, so column 9 and row -1 are the nearest misses. Each entry
    // also holds one good cell, which must survive, and the '^' at the end of the first entry
    // makes an empty cell.
    const std::pair<std::string, std::string> cases[] = {
        {"0|0|2^", "cell '' has fewer than three numbers"},
        {"0|0|2^1|1", "cell '1|1' has fewer than three numbers"},
        {"0|0|2^9|0|2", "cell '9|0|2' lies outside the 9 x 9 board"},
        {"0|-1|2^0|0|2", "cell '0|-1|2' lies outside the 9 x 9 board"},
    };
    for (const auto& [entry, fault] : cases) {
        takeLogLines();
        const auto cells = readLevelLayout(12, entry);
        ASSERT_TRUE(cells) << entry;
        EXPECT_EQ(cells->size(), 1u) << entry;
        EXPECT_EQ(takeLogLines(),
                  std::vector<std::string>{"LevelTileData level 12: " + fault + "; it is skipped"});
    }
    // Codes 1 and 0 alone make no board. The layout text carries no level number, so the 12 in the
    // log line can come only from this argument.
    const auto read = [](const std::string& entry) { return readLevelLayout(12, entry); };
    expectRejected(read, "0|0|1^1|0|1^2|0|0", "LevelTileData level 12: no cell of code 2 or more");
}

TEST(EntryReaders, EveryTruncationIsReadOrRejectedWithALinePerFault) {
    const std::string level = "8^60#3|18:0,1:30,2:30@4250";
    const std::string layout = "0|8|2^0|7|13^1|8|5^12|0|3";
    // Runs from the empty text up to and including the whole entry, so both ends are covered.
    for (size_t length = 0; length <= level.size(); ++length) {
        takeLogLines();
        // A cut goal is skipped with its own line; a cut entry can fail behind it as well.
        const bool read = readLevelRecord(8, level.substr(0, length)).has_value();
        const size_t lines = takeLogLines().size();
        EXPECT_LE(lines, read ? 1u : 2u) << level.substr(0, length);
        // A rejection must never be silent: the log line is what tells a maintainer which entry
        // failed.
        if (!read) {
            EXPECT_GE(lines, 1u) << level.substr(0, length);
        }
    }
    // Cutting a layout often leaves a readable one: "0|8|2^0|7" loses its last cell with one line
    // and keeps the first. Cut down to "0|8", it logs the short cell and then the lack of any
    // playable cell, hence the limit of two.
    for (size_t length = 0; length <= layout.size(); ++length) {
        takeLogLines();
        const bool read = readLevelLayout(8, layout.substr(0, length)).has_value();
        const size_t lines = takeLogLines().size();
        EXPECT_LE(lines, read ? 1u : 2u) << layout.substr(0, length);
        if (!read) {
            EXPECT_GE(lines, 1u) << layout.substr(0, length);
        }
    }
}

// The callback counts rows from the top while the layout counts them from the bottom, so row 8
// from the top becomes 0 and row 4 stays 4. Within column 0 the top cell is written first, giving
// 0|8|13 before 0|0|2, and tiles of 0 are left out.
TEST(LayoutTextFromTiles, WalksColumnsThenRowsAndFlipsRows) {
    const auto text = layoutTextFromTiles([](int x, int yFromTop) {
        if (x == 0 && yFromTop == 8) return 2;
        if (x == 0 && yFromTop == 0) return 13;
        if (x == 8 && yFromTop == 4) return 14;
        return 0;
    });
    EXPECT_EQ(text, "0|8|13^0|0|2^8|4|14");
}

} // namespace
} // namespace px
