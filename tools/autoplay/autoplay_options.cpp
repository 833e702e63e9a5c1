// Reads the player's command line into options, with one message for the first thing wrong.
#include "tools/autoplay/autoplay_options.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "content/levels/level_tables.h"

namespace autoplay {
namespace {

// Checks the command line and fills the options, stopping at the first fault. Small parsers return
// an empty optional for text they refuse, and parseAutoplayOptions turns that into a message
// naming the flag. Level and seed ranges stay text until all flags are read, so defaults and given
// values go through the same check and the last flag wins. The default replay folder also waits
// for the end, as it depends on the output path.
std::optional<long> wholeNumber(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use, so the end check is
    // what refuses "12x".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "1-5,9" as 1 2 3 4 5 9, every number within [low, high].
std::optional<std::vector<long>> numberRanges(std::string_view text, long low, long high) {
    std::vector<long> values;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        // An empty part, as in "3,,5", is refused as no number, while a trailing comma leaves
        // nothing to read and passes. Repeated numbers are kept, in the order written.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        // The search starts at the second character so that a leading minus counts as a sign: "-3"
        // is read as one number and then fails the lower bound.
        const size_t dash = part.find('-', 1);
        const auto first = wholeNumber(part.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : wholeNumber(part.substr(dash + 1));
        // With first not above last, testing first against low and last against high covers the
        // whole range before it is expanded.
        if (!first || !last || *first > *last || *first < low || *last > high) return std::nullopt;
        for (long v = *first; v <= *last; ++v)
            values.push_back(v);
    }
    if (values.empty()) return std::nullopt;
    return values;
}

// Scenario lines "leveldata N TEXT" and "layout N TEXT"; blank lines and "#" comments skipped.
std::optional<std::string> readTables(const std::filesystem::path& file, AutoplayOptions& options) {
    std::ifstream in(file);
    if (!in) return "cannot read the tables file " + file.string();
    std::string line;
    // Skipped lines are counted too, so the number in the message matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string command, text;
        int level = 0;
        // A level that is not a number stops the reading and leaves text empty, which the check
        // below refuses. Text ends at the first space, and words after it are ignored.
        words >> command >> level >> text;
        const bool known = command == "leveldata" || command == "layout";
        if (!known || level < 1 || level > px::kLevelCount || text.empty())
            return file.string() + " line " + std::to_string(number) +
                   ": not \"leveldata N TEXT\" or \"layout N TEXT\"";
        (command == "layout" ? options.layoutEntries : options.levelEntries)[level] = text;
    }
    // Here an empty result means success; a string is the fault.
    return std::nullopt;
}

std::optional<Strategy> strategyNamed(const std::string& name) {
    for (Strategy s : {Strategy::Greedy, Strategy::Casual, Strategy::Naive})
        if (name == strategyName(s)) return s;
    return std::nullopt;
}

// "fast" and "slow" charge for spotting and dragging; plain seconds are a flat pause before each move.
std::optional<ThinkTime> thinkTimeNamed(const std::string& value) {
    if (value == "fast") return kFastThinker;
    if (value == "slow") return kSlowThinker;
    char* end = nullptr;
    const double seconds = std::strtod(value.c_str(), &end);
    // end still at the start means that no number was read, and a character left at end means
    // trailing text, as in "2s".
    if (end == value.c_str() || *end || seconds < 0 || seconds > 60) return std::nullopt;
    return ThinkTime{seconds, 0};
}

} // namespace

std::variant<AutoplayOptions, std::string> parseAutoplayOptions(const std::vector<std::string>& args,
                                                                const std::filesystem::path& defaultContent) {
    AutoplayOptions options;
    options.contentDir = defaultContent;
    std::string levels = "1-" + std::to_string(px::kLevelCount), seeds = "1-50";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Flags without a value are handled before the check for one, so they may stand last.
        if (flag == "--quiet" || flag == "--help" || flag == "-h") {
            (flag == "--quiet" ? options.quiet : options.help) = true;
            continue;
        }
        // The next argument is taken as the value whatever it looks like: "--out --quiet" names a
        // file "--quiet".
        if (i + 1 >= args.size()) return flag + " needs a value";
        const std::string& value = args[++i];
        if (flag == "--levels") {
            levels = value;
        } else if (flag == "--seeds") {
            seeds = value;
        } else if (flag == "--strategy") {
            const auto strategy = strategyNamed(value);
            if (!strategy) return "--strategy is greedy, casual or naive, not " + value;
            options.strategy = *strategy;
        } else if (flag == "--think") {
            const auto think = thinkTimeNamed(value);
            if (!think) return "--think is fast, slow or seconds from 0 to 60, not " + value;
            options.think = *think;
        } else if (flag == "--jobs") {
            const auto jobs = wholeNumber(value);
            if (!jobs || *jobs < 1 || *jobs > 64) return "--jobs takes 1 to 64, not " + value;
            options.jobs = static_cast<int>(*jobs);
        } else if (flag == "--out") {
            options.out = value;
        } else if (flag == "--replays") {
            options.replays = value;
        } else if (flag == "--tables") {
            // Entries add up over several tables files, a later one replacing an earlier one for
            // the same level.
            if (auto problem = readTables(value, options)) return *problem;
        } else if (flag == "--content") {
            options.contentDir = value;
        } else {
            return "unknown option " + flag;
        }
    }
    const auto levelList = numberRanges(levels, 1, px::kLevelCount);
    if (!levelList)
        return "--levels takes ranges of 1 to " + std::to_string(px::kLevelCount) + ", not " + levels;
    const auto seedList = numberRanges(seeds, 0, UINT32_MAX);
    if (!seedList) return "--seeds takes ranges of whole numbers, not " + seeds;
    options.levels.assign(levelList->begin(), levelList->end());
    for (long s : *seedList)
        options.seeds.push_back(static_cast<uint32_t>(s));
    // "--out runs/a.jsonl" gives "runs/replays"; a bare file name has an empty parent and gives
    // "replays".
    if (options.replays.empty())
        options.replays =
            options.out.empty() ? std::filesystem::path("replays") : options.out.parent_path() / "replays";
    return options;
}

} // namespace autoplay
