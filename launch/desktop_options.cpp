// Parsing and checking the desktop command line.
#include "launch/desktop_options.h"

#include <charconv>
#include <cmath>

#include "launch/frame_size.h"
#include "platform/formats/number_text.h"

namespace launch {

namespace {

// Turns the argument list into either a complete set of options or one line of error, then finds
// the content folder for those options. Arguments are read left to right and the first fault ends
// the parse; rules that tie an option to --headless wait until the whole list has been read.
// Numbers must use up their whole text, so "12x", an empty value or an overflowing one is refused
// rather than cut short.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Refuses zero, negative values and anything above an hour; the test is written as !(x > 0) so
// that NaN fails it too. A part frame counts as a whole one: 0.5 s gives 30 frames, 0.51 s gives
// 30.6 and so 31.
std::optional<int> secondsToFrames(const std::string& text) {
    const auto seconds = px::parseReal(text);
    if (!seconds || !(*seconds > 0) || *seconds > 3600) return std::nullopt;
    // Taking off 1e-9 keeps a product that rounding left a hair above a whole number from costing
    // an extra frame.
    return int(std::ceil(*seconds * 60 - 1e-9));
}

// The message carries neither the program's name nor a line end: main adds both when it prints it.
ParsedOptions fault(std::string message) {
    return {std::nullopt, std::move(message)};
}

} // namespace

ParsedOptions parseDesktopOptions(const std::vector<std::string>& args) {
    DesktopOptions options;
    // Kept for the check after the loop, where it also names the option in the message. When both
    // are given, the later one sets the length and is the one named.
    std::string runLength; // --frames or --seconds, which only a headless run has
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that takes a value needs an entry here and a branch below; without the entry
        // it is refused as unknown.
        const bool takesValue = arg == "--size" || arg == "--settings" || arg == "--content" ||
                                arg == "--host" || arg == "--screenshot" || arg == "--frames" ||
                                arg == "--record" || arg == "--seed" || arg == "--seconds";
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            // Parsing goes on after --help, so a fault later in the line is reported instead of
            // the usage text.
            continue;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--replay")
            return fault("--replay: a recording replays in the runner, headless with "
                         "build/tools/sim/pomelix-sim FILE or in a window with pomelix-sim --window FILE");
        if (!takesValue) return fault("unknown option '" + arg + "'");
        if (i + 1 == args.size()) return fault(arg + " needs a value");
        // Moves i onto the value, so the loop's own step then passes over it.
        const std::string& value = args[++i];
        if (arg == "--size") {
            const auto size = parseFrameSize(value);
            if (!size)
                return fault("--size wants WIDTHxHEIGHT in pixels, such as 1080x1920, not '" + value + "'");
            options.size = *size;
        } else if (arg == "--settings") {
            options.settingsFile = value;
        } else if (arg == "--content") {
            options.contentDir = value;
        } else if (arg == "--host") {
            if (value != "none" && value != "desktop")
                return fault("--host is 'none' or 'desktop', not '" + value + "'");
            options.withHost = value == "desktop";
        } else if (arg == "--screenshot") {
            options.screenshot = value;
        } else if (arg == "--record") {
            options.record = value;
        } else if (arg == "--seed") {
            uint32_t seed = 0;
            // Parsing into an unsigned type makes from_chars refuse a minus sign, and 4294967296
            // fails as out of range.
            const auto [end, bad] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (bad != std::errc() || end != value.data() + value.size())
                return fault("--seed wants a whole number 0 to 4294967295, not '" + value + "'");
            options.seed = seed;
        } else if (arg == "--frames") {
            const auto frames = wholeNumber(value);
            if (!frames || *frames < 1)
                return fault("--frames wants a whole number of at least 1, not '" + value + "'");
            options.frames = *frames;
            runLength = arg;
        } else {
            // The last branch stands for --seconds without testing for it, so the branch of any
            // new option with a value has to come before it.
            const auto frames = secondsToFrames(value);
            if (!frames) return fault("--seconds wants a number of seconds above 0, not '" + value + "'");
            options.frames = *frames;
            runLength = arg;
        }
    }
    // Checked after the loop so that --headless may stand before or after the options that need
    // it.
    if (options.screenshot && !options.headless) return fault("--screenshot works with --headless only");
    if (!runLength.empty() && !options.headless)
        return fault(runLength + " works with --headless only: a window runs until it is closed");
    return {options, {}};
}

// The defaults in this text are written by hand and have to follow those in DesktopOptions.
std::string desktopUsage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --size WxH         window size (headless: frame size in pixels), default 480x800\n"
           "  --settings FILE    settings file, default: the user's data folder\n"
           "  --content DIR      content folder, default: found next to the program or in the source tree\n"
           "  --host none        run without host services (default: the desktop stand-in host)\n"
           "  --headless         run without a window on the virtual clock (1/60 s a frame)\n"
           "  --screenshot FILE  with --headless: write what a player would see as PNG at the end\n"
           "  --frames N         with --headless: frames to run, default 60\n"
           "  --seconds S        with --headless: seconds to run instead of frames\n"
           "  --record FILE      write the session as a scenario script that pomelix-sim replays\n"
           "  --seed N           seed the first board with N (the next ones N + 1, ...) instead of the "
           "clock\n"
           "  --help             this text\n";
}

// A folder named with --content is used or refused, with no fallback to the search, so a mistyped
// path cannot quietly start the game with other content.
ContentChoice chooseContentDir(const DesktopOptions& options, const std::filesystem::path& executableDir) {
    std::error_code ignored;
    if (options.contentDir) {
        if (std::filesystem::is_directory(*options.contentDir, ignored)) return {*options.contentDir, {}};
        return {std::nullopt, "the content folder '" + options.contentDir->string() +
                                  "' given with --content is not a folder"};
    }
    if (auto found = findContentDir(executableDir)) return {found, {}};
    return {std::nullopt, "no content folder next to the program or in the source tree; name one with "
                          "--content DIR"};
}

std::optional<std::filesystem::path> findContentDir(const std::filesystem::path& executableDir) {
    const std::filesystem::path candidates[] = {
        executableDir / "content",
        POMELIX_CONTENT_DIR,
        executableDir / ".." / "share" / "pomelix" / "content",
    };
    for (const auto& dir : candidates) {
        std::error_code ignored;
        // The error_code overload returns false instead of throwing, so an unreadable candidate
        // just passes the search on to the next. Normalising is done on the text alone:
        // /opt/bin/../share becomes /opt/share.
        if (std::filesystem::is_directory(dir, ignored)) return dir.lexically_normal();
    }
    return std::nullopt;
}

} // namespace launch
