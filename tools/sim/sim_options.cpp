// Reads the runner's command line.
#include "tools/sim/sim_options.h"

#include <charconv>

#include "launch/frame_size.h"

namespace sim {
namespace {

// Turns the argument list into SimOptions, or into one message about the first thing it cannot
// accept. A single pass fills in the options, a repeated value option keeping its last value.
// Rules that join several options wait until the pass is over, when all of them are known. Numbers
// go through wholeNumber, which refuses an empty text, a sign, trailing characters as in "12x" and
// values beyond 32 bits.
std::optional<uint32_t> wholeNumber(const std::string& text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::variant<SimOptions, std::string> parseOptions(const std::vector<std::string>& args,
                                                   const std::filesystem::path& defaultContent) {
    SimOptions options;
    options.contentDir = defaultContent;
    bool headless = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue =
            arg == "--content" || arg == "--settings" || arg == "--seed" || arg == "--fps" || arg == "--size";
        // Checked once here, so that each ++i below has an argument to step to. The value is then
        // taken as it stands, even when it looks like an option.
        if (takesValue && i + 1 == args.size()) return arg + " needs a value";
        if (arg == "--content") {
            options.contentDir = args[++i];
        } else if (arg == "--settings") {
            options.settingsFile = args[++i];
        } else if (arg == "--seed") {
            options.seed = wholeNumber(args[++i]);
            if (!options.seed) return "--seed needs a whole number 0 to 4294967295, got \"" + args[i] + "\"";
        } else if (arg == "--fps") {
            const auto fps = wholeNumber(args[++i]);
            if (!fps || *fps < 1 || *fps > 1000)
                return "--fps needs a whole number of frames a second, 1 to 1000, got \"" + args[i] + "\"";
            options.framesPerSecond = *fps;
        } else if (arg == "--size") {
            const auto frame = launch::parseFrameSize(args[++i]);
            if (!frame)
                return "--size needs WIDTHxHEIGHT in whole pixels (1 to " +
                       std::to_string(launch::kMaxFrameSide) + " each), such as 1080x1920, got \"" + args[i] +
                       "\"";
            options.frame = *frame;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg.starts_with("-") && arg != "-") {
            // A lone "-" is let through: with no script named yet it falls past the last branch
            // and leaves script empty, which main takes as standard input.
            return "unknown option \"" + arg + "\"";
        } else if (options.script) {
            return "one script at most (got \"" + options.script->string() + "\" and \"" + arg + "\")";
        } else if (arg != "-") {
            options.script = arg;
        }
    }
    // Help skips the checks below, so it works without a content folder, but an argument refused
    // in the loop has already ended the parse.
    if (options.help) return options;
    if (options.window && headless) return "--window and --headless: one or the other";
    if (options.window && !options.script) return "--window needs a script file";
    if (options.window && (options.settingsFile || options.seed))
        return "--window takes its seed and settings from the script: no --settings or --seed with it";
    std::error_code error;
    if (!std::filesystem::is_directory(options.contentDir, error))
        return "no content folder at \"" + options.contentDir.string() + "\"";
    return options;
}

} // namespace sim
