// The script reader: what it accepts, and the message for each kind of bad line.
#include <gtest/gtest.h>

#include "tools/sim/script_parser.h"

namespace {

// Checks sim::parseLine one text line at a time. A table pairs each bad line with the exact error
// it must give, and a parameterized test runs once for each row; the plain tests after it cover
// lines that hold no command and lines that parse. A refused line has a message and no command, a
// blank or comment line has neither, and a good line has a command whose cells, numbers and text
// carry its arguments.
struct BadLine {
    const char* line;
    const char* message;
};

// Messages are compared whole, so a new usage text has to be changed in every row of that command.
// Several rows sit one past a limit: column 9, booster 6, level 181 and width 16385. "Dump" is
// unknown while "dump now" gets as far as its argument, so command names are case-sensitive.
const BadLine kBadLines[] = {
    {"jump 1,1", "unknown command \"jump\""},
    {"Dump", "unknown command \"Dump\""},
    {"wait", "wait: too few arguments (usage: wait SECONDS)"},
    {"wait -1", "wait: expected seconds, 0 to 3600, got \"-1\" (usage: wait SECONDS)"},
    {"wait nan", "wait: expected seconds, 0 to 3600, got \"nan\" (usage: wait SECONDS)"},
    {"wait 4000", "wait: expected seconds, 0 to 3600, got \"4000\" (usage: wait SECONDS)"},
    {"wait 1 2", "wait: unexpected \"2\" (usage: wait SECONDS)"},
    {"wait 0.5#x", "wait: expected seconds, 0 to 3600, got \"0.5#x\" (usage: wait SECONDS)"},
    {"piece 9,0 1",
     "piece: cell \"9,0\" is off the board: column and row run 0 to 8 (usage: piece c,r TYPE [DAOJU])"},
    {"piece 1;2 1", "piece: expected a cell c,r, got \"1;2\" (usage: piece c,r TYPE [DAOJU])"},
    {"piece 1,2, 1", "piece: expected a cell c,r, got \"1,2,\" (usage: piece c,r TYPE [DAOJU])"},
    {"piece 1,2 18",
     "piece: expected a piece type 0 to 17 or 20 (18 and 19 are blocks), got \"18\" (usage: piece c,r TYPE "
     "[DAOJU])"},
    {"piece 1,2 1 6", "piece: expected a booster 0 to 5, got \"6\" (usage: piece c,r TYPE [DAOJU])"},
    {"piece 1,2", "piece: too few arguments (usage: piece c,r TYPE [DAOJU])"},
    {"drag 1,1", "drag: too few arguments (usage: drag c,r c,r ...)"},
    {"drag 1,1 2,2 x", "drag: expected a cell c,r, got \"x\" (usage: drag c,r c,r ...)"},
    {"down", "down: too few arguments (usage: down c,r)"},
    {"up 1,1", "up: unexpected \"1,1\" (usage: up)"},
    {"set PomelixCurrentLevel 1.5", "set: expected an integer, got \"1.5\" (usage: set KEY VALUE)"},
    {"set PomelixCurrentLevel 99999999999",
     "set: expected an integer, got \"99999999999\" (usage: set KEY VALUE)"},
    {"leveldata 0 1^20#3|0:800@1000",
     "leveldata: expected a level number 1 to 180, got \"0\" (usage: leveldata N TEXT)"},
    {"layout 181 0|0|2", "layout: expected a level number 1 to 180, got \"181\" (usage: layout N TEXT)"},
    {"layout 3", "layout: too few arguments (usage: layout N TEXT)"},
    {"start now",
     "start: expected game, boot, menu or levels, got \"now\" (usage: start game|boot|menu|levels)"},
    {"host hasVideo",
     "host: \"hasVideo\" needs a VALUE (usage: host hasNative|hasVideo|hasMore VALUE, or host none)"},
    {"host none 1", "host: none takes no value (usage: host hasNative|hasVideo|hasMore VALUE, or host none)"},
    {"host isRich 1", "host: expected hasNative, hasVideo, hasMore or none, got \"isRich\" (usage: host "
                      "hasNative|hasVideo|hasMore VALUE, or host none)"},
    {"screenshot shot.jpg", "screenshot: expected a file name ending in .png (usage: screenshot FILE.png)"},
    {"tap 10", "tap: too few arguments (usage: tap X Y)"},
    {"tap 10 inf", "tap: expected a coordinate, got \"inf\" (usage: tap X Y)"},
    {"key back", "key: expected an integer, got \"back\" (usage: key CODE)"},
    {"dump now", "dump: unexpected \"now\" (usage: dump)"},
    {"frame 480", "frame: expected WIDTHxHEIGHT, each 1 to 16384, got \"480\" (usage: frame WxH)"},
    {"frame 0x800", "frame: expected WIDTHxHEIGHT, each 1 to 16384, got \"0x800\" (usage: frame WxH)"},
    {"frame 480x800x2",
     "frame: expected WIDTHxHEIGHT, each 1 to 16384, got \"480x800x2\" (usage: frame WxH)"},
    {"frame 16385x800",
     "frame: expected WIDTHxHEIGHT, each 1 to 16384, got \"16385x800\" (usage: frame WxH)"},
};

class BadScriptLine : public testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, IsRefusedWithItsMessage) {
    // The 7 turns up in none of the expected messages: the error text carries no line number.
    const sim::ParsedLine parsed = sim::parseLine(GetParam().line, 7);
    EXPECT_FALSE(parsed.command);
    EXPECT_EQ(parsed.error, GetParam().message);
}

// Each row becomes a test of its own, numbered from 0 in table order, so one wrong message does
// not hide the others. A row put in the middle shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Table, BadScriptLine, testing::ValuesIn(kBadLines));

TEST(ScriptLine, BlankLinesAndCommentsAreNoCommands) {
    // A lone "\r" is what remains of an empty line with CRLF ends once the "\n" is taken off, so
    // it has to count as blank.
    for (const char* line : {"", "   ", "# a note", "  \t# indented note", "\r"}) {
        const sim::ParsedLine parsed = sim::parseLine(line, 1);
        EXPECT_FALSE(parsed.command) << line;
        // Only the empty error tells such a line from a refused one, as neither has a command.
        EXPECT_EQ(parsed.error, "") << line;
    }
}

TEST(ScriptLine, AHashInsideAWordBelongsToIt) {
    // Level entries use "#" between the limit and the kinds; only a blank before it starts a comment.
    const sim::ParsedLine parsed = sim::parseLine("leveldata 2 2^20#3|0:800@1000   # short level", 4);
    // ASSERT, not EXPECT: the lines below dereference command, which is unset when parsing fails.
    ASSERT_TRUE(parsed.command) << parsed.error;
    EXPECT_EQ(parsed.command->line, 4);
    EXPECT_EQ(parsed.command->numbers, std::vector<double>{2});
    // The first "#" stays in the text, while the one after the blanks is cut off together with
    // those blanks.
    EXPECT_EQ(parsed.command->text, "2^20#3|0:800@1000");
}

TEST(ScriptLine, ArgumentsAreReadInOrder) {
    // The tab before 2,1 separates words just as a blank does.
    const sim::ParsedLine drag = sim::parseLine("drag 0,0 1,1\t2,1", 1);
    ASSERT_TRUE(drag.command) << drag.error;
    EXPECT_EQ(drag.command->cells, (std::vector<sim::Cell>{{0, 0}, {1, 1}, {2, 1}}));

    const sim::ParsedLine piece = sim::parseLine("piece 8,8 20 5", 1);
    ASSERT_TRUE(piece.command) << piece.error;
    EXPECT_EQ(piece.command->cells, (std::vector<sim::Cell>{{8, 8}}));
    // Type first, then booster. Both are the highest allowed, and 20 passes although 18 and 19 do
    // not.
    EXPECT_EQ(piece.command->numbers, (std::vector<double>{20, 5}));

    const sim::ParsedLine frame = sim::parseLine("frame 1080x1920", 1);
    ASSERT_TRUE(frame.command) << frame.error;
    // One word gives two numbers, width first.
    EXPECT_EQ(frame.command->numbers, (std::vector<double>{1080, 1920}));

    const sim::ParsedLine host = sim::parseLine("host none", 1);
    ASSERT_TRUE(host.command) << host.error;
    EXPECT_EQ(host.command->text, "none");
    EXPECT_TRUE(host.command->numbers.empty());
}

} // namespace
