// pomelix-monkey: plays long random scripts on the headless game and stops at the first fault, keeping
// the script; or checks a kept script; or shrinks one.
//   pomelix-monkey --seed N --events N [--seconds S] --out FILE
//   pomelix-monkey --check FILE [--seed N]
//   pomelix-monkey --shrink FILE --out FILE [--seed N]
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/monkey/checked_run.h"
#include "tools/monkey/monkey_moves.h"
#include "tools/monkey/shrink.h"

namespace {

constexpr const char* kUsage = "usage: pomelix-monkey --seed N --events N [--seconds S] --out FILE\n"
                               "       pomelix-monkey --check FILE [--seed N]\n"
                               "       pomelix-monkey --shrink FILE --out FILE [--seed N]\n";

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int report(const monkey::Finding& finding, long line) {
    std::cerr << "pomelix-monkey: " << finding.kind << " at line " << line << ": " << finding.detail << "\n";
    return 1;
}

// Generates and runs lines until the event count or the time is reached, writing each line to `out`
// before it runs so that a crash leaves the script that led to it.
int play(const sim::SimOptions& options, uint32_t seed, long events, double seconds,
         const std::string& path) {
    std::ofstream out(path);
    if (!out) {
        std::cerr << "pomelix-monkey: cannot write " << path << "\n";
        return 2;
    }
    out << "# pomelix-monkey --seed " << seed << std::endl;
    monkey::MonkeyMoves moves(seed);
    monkey::CheckedRun run(options);
    const auto started = std::chrono::steady_clock::now();
    long done = 0;
    long lineNumber = 1;
    while (done < events) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() > seconds)
            break;
        std::istringstream lines(moves.next());
        for (std::string line; std::getline(lines, line); ++done) {
            out << line << std::endl;
            if (const auto finding = run.run(line)) return report(*finding, ++lineNumber);
            ++lineNumber;
        }
    }
    std::cout << "pomelix-monkey: seed " << seed << ", " << done << " events, no fault\n";
    return done < events ? 3 : 0;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2)
        args[argv[i]] = argv[i + 1];
    if (argc % 2 == 0 || args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const auto value = [&](const std::string& name, const std::string& fallback) {
        const auto found = args.find(name);
        return found == args.end() ? fallback : found->second;
    };
    const auto seed = static_cast<uint32_t>(std::stoul(value("--seed", "1")));
    sim::SimOptions options;
    options.contentDir = value("--content", POMELIX_CONTENT_DIR);
    options.seed = seed;

    if (args.contains("--check")) {
        monkey::CheckedRun run(options);
        long number = 0;
        for (const std::string& line : readLines(args["--check"])) {
            ++number;
            if (const auto finding = run.run(line)) return report(*finding, number);
        }
        return 0;
    }
    if (args.contains("--shrink")) {
        const std::vector<std::string> lines = readLines(args["--shrink"]);
        const std::vector<std::string> small = monkey::shrink(lines, options);
        std::ofstream out(value("--out", "shrunk.sim"));
        for (const std::string& line : small)
            out << line << "\n";
        std::cout << "pomelix-monkey: " << lines.size() << " lines shrunk to " << small.size() << " ("
                  << monkey::outcomeOf(small, options) << ")\n";
        return 0;
    }
    return play(options, seed, std::stol(value("--events", "1000")), std::stod(value("--seconds", "1e9")),
                value("--out", "monkey.sim"));
}
