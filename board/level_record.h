// Reading one entry of the level and layout tables into plain values, the way the board set-up reads them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_geometry.h"

namespace px {

// Pieces of text between separators, each possibly empty; the text gets one separator appended first, so
// "a^^b" gives a, "", b, and "" gives one empty piece. An empty separator yields the text as its only piece.
std::vector<std::string> splitText(std::string text, const std::string& separator);

// The text from just after the first `first` (a single character) up to the first `second`, both searched
// from the start, split on ",". A missing `first` starts at the text's beginning; a missing `second`, or one
// standing before the start, runs to the text's end.
std::vector<std::string> splitBetween(const std::string& text, const std::string& first,
                                      const std::string& second);

// A decimal integer from the start of the text as atoi reads it (blanks, sign, digits, rest ignored), but
// saturating at the int range instead of overflowing.
int leadingInt(std::string_view text);

struct LevelGoal {
    int type = 0;  // 0 score, 1 to 14 the n-th fruit kind, 17 to 20 the thing of that type
    int count = 0; // the score for type 0; 0 for land, ice and mud, which are counted on the board
};

struct LevelRecord {
    int limit = 0;      // moves, or seconds when timed
    bool timed = false; // a limit above 59 is a time limit
    int kindCount = 0;  // fruit kinds in play, 1 to 6
    std::vector<LevelGoal> goals;
    int starScale = 0;
};

struct LayoutCell {
    int x = 0; // column from the left
    int y = 0; // row from the bottom
    int code = 0;
};

constexpr int kPlaceholderCode = 1;

// One entry "N^M#K|G@S" of the level table. A bad goal is skipped with one log line naming the level and
// the fault; an entry with nothing playable left (no separators, kinds outside 1 to 6, no goal, a limit
// below 1) gives one log line and nullopt.
std::optional<LevelRecord> readLevelRecord(int level, std::string_view entry);

// One entry "x|y|code^x|y|code..." of the layout table, in text order; cells of code 0 or below are no
// cells and are left out. A bad cell is skipped with one log line naming the level; with no cell of
// code 2 or more left, one log line and nullopt.
std::optional<std::vector<LayoutCell>> readLevelLayout(int level, std::string_view entry);

// The layout text of a 9 x 9 tile map whose tile ids are the layout codes; tileIdAt(x, y) counts y from
// the top as the map does. Columns outer, rows inner, as the board set-up walks them.
std::string layoutTextFromTiles(const std::function<int(int x, int yFromTop)>& tileIdAt);

} // namespace px
