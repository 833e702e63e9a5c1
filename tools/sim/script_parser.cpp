// The script grammar: one command a line, arguments split by blanks, "#" after a blank starting a comment.
#include "tools/sim/script_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "content/levels/level_tables.h"
#include "launch/frame_size.h"

namespace sim {
namespace {

// What each argument of a command must be.
enum class Arg {
    Cell,    // c,r with both 0 to 8
    Cells,   // one or more cells to the end of the line
    Int,     // any 32-bit integer
    Level,   // 1 to kLevelCount
    Type,    // a piece type: 0 to 17, or 20 (mud)
    DaoJu,   // a booster: 0 to 5
    Seconds, // 0 to kMaxWait
    Number,  // any finite number
    Word,    // one token
    Png,     // a file name ending in ".png"
    Rest,    // the rest of the line, blanks included
    Step,    // a step count, 0 to 2^31 - 1
    Seed,    // 0 to 2^32 - 1
    Frame,   // WIDTHxHEIGHT in whole pixels
};

// One row of the grammar. Arguments are read from left to right by args, while usage only serves
// messages, so the two must be changed together. The views own no text: they point at literals or
// at the static string in startUsage.
struct Signature {
    std::string_view name;
    std::string_view usage;
    std::vector<Arg> args;
    size_t required; // the first `required` args must be there, the others may be left out
};

constexpr double kMaxWait = 3600;

// "start game|boot|menu|levels", from the table of start words.
std::string_view startUsage() {
    // Static because the signature table keeps a view of this text; a local string would leave
    // that view dangling.
    static const std::string usage = [] {
        std::string text = "start ";
        for (const auto& [word, screen] : kStartScreens)
            text += std::string(word) + (screen == kStartScreens.back().second ? "" : "|");
        return text;
    }();
    return usage;
}

// Built on the first call and kept, so the iterator parseLine holds into it stays valid. Names
// must be unique, as the search stops at the first match. Optional arguments can only stand last:
// the DAOJU of piece and the VALUE of host.
const std::vector<Signature>& signatures() {
    static const std::vector<Signature> table{
        {"set", "set KEY VALUE", {Arg::Word, Arg::Int}, 2},
        {"leveldata", "leveldata N TEXT", {Arg::Level, Arg::Rest}, 2},
        {"layout", "layout N TEXT", {Arg::Level, Arg::Rest}, 2},
        {"start", startUsage(), {Arg::Word}, 1},
        {"piece", "piece c,r TYPE [DAOJU]", {Arg::Cell, Arg::Type, Arg::DaoJu}, 2},
        {"wait", "wait SECONDS", {Arg::Seconds}, 1},
        {"settle", "settle", {}, 0},
        {"drag", "drag c,r c,r ...", {Arg::Cell, Arg::Cells}, 2},
        {"down", "down c,r", {Arg::Cell}, 1},
        {"move", "move c,r", {Arg::Cell}, 1},
        {"up", "up", {}, 0},
        {"down2", "down2 c,r", {Arg::Cell}, 1},
        {"up2", "up2", {}, 0},
        {"tap", "tap X Y", {Arg::Number, Arg::Number}, 2},
        {"key", "key CODE", {Arg::Int}, 1},
        {"click", "click NAME", {Arg::Word}, 1},
        {"swipe", "swipe X1 Y1 X2 Y2", {Arg::Number, Arg::Number, Arg::Number, Arg::Number}, 4},
        {"host", "host hasNative|hasVideo|hasMore VALUE, or host none", {Arg::Word, Arg::Int}, 1},
        {"videook", "videook", {}, 0},
        {"screenshot", "screenshot FILE.png", {Arg::Png}, 1},
        {"dump", "dump", {}, 0},
        {"at", "at STEP", {Arg::Step}, 1},
        {"seed", "seed N", {Arg::Seed}, 1},
        {"frame", "frame WxH", {Arg::Frame}, 1},
        {"touch",
         "touch began|moved|ended|cancelled ID X Y",
         {Arg::Word, Arg::Int, Arg::Number, Arg::Number},
         4},
        {"expect", "expect {JSON fields of the last dump}", {Arg::Rest}, 1},
    };
    return table;
}

constexpr std::array kHostAnswers{"hasNative", "hasVideo", "hasMore"};
constexpr std::array kTouchPhases{"began", "moved", "ended", "cancelled"};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The line without its comment and without blanks at either end.
std::string_view stripped(std::string_view line) {
    // A '#' inside a word is kept: "layout 5 1#2" stays whole, while "wait 1 # pause" is cut after
    // the blank that follows 1.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            line = line.substr(0, i);
            break;
        }
    }
    // The carriage return is trimmed too, since nextToken would otherwise leave it on the last
    // token of a line with Windows endings.
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// Splits off the first token; `rest` keeps what follows, leading blanks removed.
std::string_view nextToken(std::string_view& rest) {
    // Expects no leading blank, which would give an empty token. From "drag 1,2  3,4" it returns
    // "drag" and leaves "1,2  3,4". An empty rest gives an empty token, which the Cells loop uses
    // as its stop.
    const size_t end = rest.find_first_of(" \t");
    const std::string_view token = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    const size_t next = rest.find_first_not_of(" \t");
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next);
    return token;
}

template <class T> std::optional<T> number(std::string_view token) {
    T value{};
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The end test refuses trailing characters, as in "12x"; a value too large for T comes back as
    // an error instead of wrapping.
    if (error != std::errc{} || end != token.data() + token.size()) return std::nullopt;
    return value;
}

// Like the other readers, returns nothing on success and the problem otherwise. The split is at
// the first comma, so "1,2,3" fails because "2,3" is not a whole number.
std::optional<std::string> readCell(std::string_view token, Command& command) {
    const size_t comma = token.find(',');
    const auto col = comma == std::string_view::npos ? std::nullopt : number<int>(token.substr(0, comma));
    const auto row = comma == std::string_view::npos ? std::nullopt : number<int>(token.substr(comma + 1));
    if (!col || !row) return "expected a cell c,r, got " + quoted(token);
    if (*col < 0 || *col > 8 || *row < 0 || *row > 8)
        return "cell " + quoted(token) + " is off the board: column and row run 0 to 8";
    command.cells.push_back({*col, *row});
    return std::nullopt;
}

// Both bounds are included. Values are appended in argument order, apart from cells: "piece 3,4 5
// 2" leaves one cell and the numbers 5 and 2.
std::optional<std::string> readInteger(std::string_view token, Command& command, int low, int high,
                                       std::string_view what) {
    const auto value = number<int>(token);
    if (!value || *value < low || *value > high)
        return "expected " + std::string(what) + ", got " + quoted(token);
    command.numbers.push_back(*value);
    return std::nullopt;
}

std::optional<std::string> readNumber(std::string_view token, Command& command, double low, double high,
                                      std::string_view what) {
    const auto value = number<double>(token);
    // NaN parses as a double and passes both range comparisons, so the finite test is what stops
    // it.
    if (!value || !std::isfinite(*value) || *value < low || *value > high)
        return "expected " + std::string(what) + ", got " + quoted(token);
    command.numbers.push_back(*value);
    return std::nullopt;
}

std::optional<std::string> readType(std::string_view token, Command& command) {
    const auto value = number<int>(token);
    // The gap at 18 and 19 is why readInteger, with its single range, does not serve here.
    if (!value || *value < 0 || *value > 20 || *value == 18 || *value == 19)
        return "expected a piece type 0 to 17 or 20 (18 and 19 are blocks), got " + quoted(token);
    command.numbers.push_back(*value);
    return std::nullopt;
}

std::optional<std::string> readArg(Arg arg, std::string_view& rest, Command& command) {
    // Must come before nextToken, which would take the first word off the text and lose it.
    if (arg == Arg::Rest) {
        command.text = std::string(rest);
        rest = {};
        return std::nullopt;
    }
    const std::string_view token = nextToken(rest);
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr int intMax = std::numeric_limits<int>::max();
    switch (arg) {
    case Arg::Cell:
        return readCell(token, command);
    case Arg::Cells:
        // For "drag 0,0 1,1 2,2" the Cell argument has taken 0,0 and this loop adds 1,1 and 2,2,
        // so the cells stay in path order.
        for (std::string_view cell = token; !cell.empty(); cell = nextToken(rest))
            if (auto error = readCell(cell, command)) return error;
        return std::nullopt;
    case Arg::Int:
        return readInteger(token, command, intMin, intMax, "an integer");
    case Arg::Level:
        // The bound comes from px::kLevelCount but the message spells out 180, so a new level
        // count means changing both.
        return readInteger(token, command, 1, px::kLevelCount, "a level number 1 to 180");
    case Arg::Type:
        return readType(token, command);
    case Arg::DaoJu:
        return readInteger(token, command, 0, 5, "a booster 0 to 5");
    case Arg::Seconds:
        return readNumber(token, command, 0, kMaxWait, "seconds, 0 to 3600");
    case Arg::Number:
        return readNumber(token, command, -1e6, 1e6, "a coordinate");
    case Arg::Png:
        // Five characters, because ".png" alone is four and a name must come before it.
        if (token.size() < 5 || !token.ends_with(".png")) return "expected a file name ending in .png";
        command.text = std::string(token);
        return std::nullopt;
    case Arg::Step:
        return readInteger(token, command, 0, intMax, "a step count");
    case Arg::Seed: {
        // Parsed as unsigned, since the upper half of the seed range does not fit an int;
        // 4294967296 overflows and is refused.
        const auto seed = number<uint32_t>(token);
        if (!seed) return "expected a seed 0 to 4294967295, got " + quoted(token);
        command.numbers.push_back(*seed);
        return std::nullopt;
    }
    case Arg::Frame: {
        const auto frame = launch::parseFrameSize(token);
        if (!frame)
            return "expected WIDTHxHEIGHT, each 1 to " + std::to_string(launch::kMaxFrameSide) + ", got " +
                   quoted(token);
        // Replaces the numbers instead of appending, which loses nothing while the frame is its
        // command's only argument.
        command.numbers = {frame->width, frame->height};
        return std::nullopt;
    }
    case Arg::Word:
    case Arg::Rest:
        // A command holds one text, so a signature may have only one of Word, Png and Rest; a
        // second would overwrite the first. In "set KEY VALUE" the key goes here and the value
        // into numbers.
        command.text = std::string(token);
        return std::nullopt;
    }
    return std::nullopt;
}

template <size_t N> bool oneOf(const std::string& word, const std::array<const char*, N>& words) {
    // The word is a std::string, so this compares characters and not pointers.
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Checks that need the whole command: which words a command takes, and which go together.
std::optional<std::string> checkWords(const Command& command) {
    if (command.name == "start" && !startScreenNamed(command.text)) {
        std::string expected;
        // Puts commas between the words and "or" before the last, as in "game, boot, menu or
        // levels".
        for (size_t i = 0; i < kStartScreens.size(); ++i)
            expected += (i == 0                          ? ""
                         : i + 1 == kStartScreens.size() ? " or "
                                                         : ", ") +
                        std::string(kStartScreens[i].first);
        return "expected " + expected + ", got " + quoted(command.text);
    }
    if (command.name == "touch" && !oneOf(command.text, kTouchPhases))
        return "expected began, moved, ended or cancelled, got " + quoted(command.text);
    if (command.name != "host") return std::nullopt;
    // The signature marks the host value as optional, so the real rule is kept here: none must
    // come without a number, and the other answers must have one.
    if (command.text == "none")
        return command.numbers.empty() ? std::nullopt : std::optional<std::string>("none takes no value");
    if (!oneOf(command.text, kHostAnswers))
        return "expected hasNative, hasVideo, hasMore or none, got " + quoted(command.text);
    if (command.numbers.empty()) return quoted(command.text) + " needs a VALUE";
    return std::nullopt;
}

} // namespace

// Gives one of three results: neither command nor problem for a blank or comment line, a problem
// alone, or a command alone. A half-filled command is never returned.
ParsedLine parseLine(std::string_view line, int lineNumber) {
    std::string_view rest = stripped(line);
    if (rest.empty()) return {};
    const std::string_view name = nextToken(rest);
    const auto signature = std::find_if(signatures().begin(), signatures().end(),
                                        [name](const Signature& s) { return s.name == name; });
    // Must return before the fail helper is used, because that reads the usage through this
    // iterator.
    if (signature == signatures().end()) return {std::nullopt, "unknown command " + quoted(name)};

    Command command;
    command.line = lineNumber;
    command.name = std::string(name);
    const auto fail = [&](const std::string& problem) {
        return ParsedLine{std::nullopt,
                          command.name + ": " + problem + " (usage: " + std::string(signature->usage) + ")"};
    };
    for (size_t i = 0; i < signature->args.size(); ++i) {
        // "piece 1,1 3" runs out at index 2, which is not below the required 2, so it passes
        // without a booster; "piece 1,1" runs out at index 1 and fails.
        if (rest.empty()) {
            if (i < signature->required) return fail("too few arguments");
            break;
        }
        if (auto error = readArg(signature->args[i], rest, command)) return fail(*error);
    }
    // Catches surplus arguments, such as the 3 in "up 3", where the loop has nothing to read.
    if (!rest.empty()) return fail("unexpected " + quoted(rest));
    // Runs last, when the arguments have been read and the text and numbers it compares are filled
    // in.
    if (auto error = checkWords(command)) return fail(*error);
    return {std::move(command), {}};
}

} // namespace sim
