// pomelix-autoplay: plays levels headless with a strong or a naive player and reports how they went.
#include <fstream>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/autoplay/autoplay_options.h"
#include "tools/autoplay/game_log.h"
#include "tools/autoplay/sweep.h"

// Turns the command line into options, runs the sweep, writes each game as a JSON line and then
// prints the summary. The exit code is 2 for a bad command line or an unwritable output file, 1
// when a worker failed and 0 otherwise, even if games stalled.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = autoplay::parseAutoplayOptions(args, POMELIX_CONTENT_DIR);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "pomelix-autoplay: " << *problem << "\n" << autoplay::kAutoplayUsage;
        return 2;
    }
    const auto& options = std::get<autoplay::AutoplayOptions>(parsed);
    if (options.help) {
        std::cout << autoplay::kAutoplayUsage;
        return 0;
    }
    std::ofstream file;
    if (!options.out.empty()) {
        // Opened before the sweep, so that a bad path is reported before any game is played.
        file.open(options.out);
        if (!file) {
            std::cerr << "pomelix-autoplay: cannot write " << options.out.string() << "\n";
            return 2;
        }
    }
    std::ostream& out = options.out.empty() ? std::cout : file;
    const autoplay::SweepResult result = autoplay::runSweep(options, std::cerr);
    int stalled = 0;
    for (const auto& line : result.lines) {
        out << line.dump() << "\n";
        stalled += line.value("result", "") == "stalled" || line.value("result", "") == "crashed";
    }
    // Flushed ahead of the summary, which goes to the other stream: with results on standard
    // output it uses standard error, keeping the output pure JSON lines.
    out.flush();
    (options.out.empty() ? std::cerr : std::cout) << autoplay::summaryTable(result.lines, result.cpuSeconds);
    if (stalled)
        std::cerr << stalled << " games neither won nor lost; their scenarios are in "
                  << options.replays.string() << "\n";
    return result.workerFailed ? 1 : 0;
}
