// Reading one entry of the level and layout tables into plain values, the way the board set-up reads them.
#include "board/level_record.h"

#include <climits>
#include <cstdio>

#include "platform/core/log.h"

namespace px {
namespace {

// Parses the tables' text into LevelRecord and LayoutCell values and checks them on the way.
// splitText and splitBetween cut the text and leadingInt turns each part into a number without
// ever failing, so bad text shows up as a number that the range checks then judge. Faults in a
// single goal or cell cost just that item, while a fault that leaves nothing to play ends in
// nullopt; both are logged through reportFault. layoutTextFromTiles goes the other way and writes
// text that readLevelLayout can read.
constexpr int kMaxKinds = 6;
constexpr int kLastGoalType = 20;
constexpr int kLastTimedMoveLimit = 59;
constexpr int kFirstUnusedGoalType = 15; // 15 and 16 make no counter

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One log line per rejected entry, naming the table and the level.
void reportFault(const char* table, int level, const std::string& fault) {
    log("%s level %d: %s", table, level, fault.c_str());
}

std::optional<std::string> missingSeparator(std::string_view entry) {
    // Tests that each separator is present, not that they stand in order.
    for (const char separator : {'^', '#', '|', '@'}) {
        if (entry.find(separator) == std::string_view::npos) return std::string("no '") + separator + "'";
    }
    return std::nullopt;
}

// What is wrong with one goal "type:count" of a level with `kinds` fruit kinds, if anything.
std::optional<std::string> goalFault(const std::string& piece, int kinds) {
    const auto parts = splitText(piece, ":");
    if (parts.size() < 2) return "goal '" + piece + "' has no count";
    const int type = leadingInt(parts[0]);
    const int count = leadingInt(parts[1]);
    if (type < 0 || type > kLastGoalType) return "goal type " + std::to_string(type) + " outside 0 to 20";
    if (type == kFirstUnusedGoalType || type == kFirstUnusedGoalType + 1)
        return "goal type " + std::to_string(type) + " is no goal";
    // Such types are positions among the level's kinds: with 4 kinds, type 4 passes and type 5 is
    // refused.
    if (type >= 1 && type < kFirstUnusedGoalType && type > kinds)
        return "goal of kind " + std::to_string(type) + " above the level's " + std::to_string(kinds) +
               " kinds";
    if (count < 0) return "goal '" + piece + "' has a negative count";
    return std::nullopt;
}

} // namespace

std::vector<std::string> splitText(std::string text, const std::string& separator) {
    if (separator.empty()) return {text};
    // The added separator closes the last piece as well, so the loop needs no extra step for the
    // tail.
    text += separator;
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) break;
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

std::vector<std::string> splitBetween(const std::string& text, const std::string& first,
                                      const std::string& second) {
    const size_t firstAt = text.find(first);
    const size_t start = firstAt == std::string::npos ? 0 : firstAt + 1;
    const size_t secondAt = text.find(second);
    const size_t end = secondAt == std::string::npos || secondAt < start ? text.size() : secondAt;
    return splitText(text.substr(start, end - start), ",");
}

int leadingInt(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // Stops long before a long long could overflow. The limit is one above INT_MAX so that the
        // digits of INT_MIN are still read in full before the sign is applied.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::optional<LevelRecord> readLevelRecord(int level, std::string_view entry) {
    const char* table = "LevelData";
    const std::string text(entry);
    if (const auto fault = missingSeparator(entry)) {
        reportFault(table, level, *fault);
        return std::nullopt;
    }

    LevelRecord record;
    // Taking front() is fine even when nothing stands between the marks, because splitText gives
    // one empty piece for empty text. That reads as 0 and fails the range check below. In
    // "7^25#5|1:12,18:0@300" the kinds are 5, the goals 1:12 and 18:0, the limit 25 and the star
    // scale 300.
    record.kindCount = leadingInt(splitBetween(text, "#", "|").front());
    if (record.kindCount < 1 || record.kindCount > kMaxKinds) {
        reportFault(table, level, "fruit kinds " + std::to_string(record.kindCount) + " outside 1 to 6");
        return std::nullopt;
    }

    // A bad goal is skipped and the others kept; a level with none left would be won at once.
    for (const std::string& piece : splitBetween(text, "|", "@")) {
        if (const auto fault = goalFault(piece, record.kindCount)) {
            reportFault(table, level, *fault + "; the goal is skipped");
            continue;
        }
        const auto parts = splitText(piece, ":");
        record.goals.push_back({leadingInt(parts[0]), leadingInt(parts[1])});
    }
    if (record.goals.empty()) {
        reportFault(table, level, "no goal that can be played");
        return std::nullopt;
    }

    record.limit = leadingInt(splitBetween(text, "^", "#").front());
    if (record.limit < 1) {
        reportFault(table, level, "limit " + std::to_string(record.limit) + " leaves nothing to play");
        return std::nullopt;
    }
    // A limit of 59 means 59 moves; 60 means 60 seconds.
    record.timed = record.limit > kLastTimedMoveLimit;
    // Index 1 exists because missingSeparator has made sure of an '@'; with nothing after it the
    // scale is 0.
    record.starScale = leadingInt(splitText(text, "@")[1]);
    return record;
}

std::optional<std::vector<LayoutCell>> readLevelLayout(int level, std::string_view entry) {
    const char* table = "LevelTileData";
    std::vector<LayoutCell> cells;
    bool anyPlayingCell = false;
    for (const std::string& piece : splitText(std::string(entry), "^")) {
        // A bad cell is skipped and the rest of the board kept.
        const auto numbers = splitText(piece, "|");
        // Numbers after the third are ignored. An empty entry arrives here as one empty piece, so
        // it logs a skipped cell and then the missing playing cells.
        if (numbers.size() < 3) {
            reportFault(table, level, "cell '" + piece + "' has fewer than three numbers; it is skipped");
            continue;
        }
        const LayoutCell cell{leadingInt(numbers[0]), leadingInt(numbers[1]), leadingInt(numbers[2])};
        if (!onBoard(cell.x, cell.y)) {
            reportFault(table, level, "cell '" + piece + "' lies outside the 9 x 9 board; it is skipped");
            continue;
        }
        // Tested after the position, so a cell off the board is logged even when its code would
        // drop it silently.
        if (cell.code < kPlaceholderCode) continue;
        // Placeholders are kept as cells but do not make a board playable by themselves.
        anyPlayingCell = anyPlayingCell || cell.code > kPlaceholderCode;
        cells.push_back(cell);
    }
    if (!anyPlayingCell) {
        reportFault(table, level, "no cell of code 2 or more");
        return std::nullopt;
    }
    return cells;
}

std::string layoutTextFromTiles(const std::function<int(int x, int yFromTop)>& tileIdAt) {
    std::string text;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            const int id = tileIdAt(x, y);
            if (id < 1) continue;
            char cell[48];
            // Turns the row round, as the map counts from the top and the layout from the bottom:
            // id 5 in column 2 of the top row becomes "2|8|5". Three ints of up to 11 characters
            // and two bars fit the buffer.
            std::snprintf(cell, sizeof cell, "%d|%d|%d", x, kBoardSize - 1 - y, id);
            // Written before each cell but the first; a trailing '^' would read back as an empty,
            // faulty cell.
            if (!text.empty()) text += '^';
            text += cell;
        }
    }
    return text;
}

} // namespace px
