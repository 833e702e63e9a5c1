// pomelix-sim: plays scenario scripts on the headless game and prints the dumps as JSON lines, or plays one
// in a window.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/sim/scenario_run.h"
#include "tools/sim/sim_options.h"
#include "tools/sim/window_replay.h"

// Turns the command line into one run and the run's outcome into the exit code. A bad command line
// goes to standard error with the usage, while help goes to standard output and returns 0. A
// window replay gets the script's path and opens it itself; a headless run is handed an open
// stream, from standard input or the file.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = sim::parseOptions(args, POMELIX_CONTENT_DIR);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "pomelix-sim: " << *problem << "\n" << sim::kUsage;
        return sim::kScriptMalformed;
    }
    const auto& options = std::get<sim::SimOptions>(parsed);
    if (options.help) {
        std::cout << sim::kUsage;
        return 0;
    }
    if (options.window) return sim::replayInWindow(*options.script, options.contentDir, options.frame);
    if (!options.script) return sim::runScenario(std::cin, std::cout, std::cerr, options);
    std::ifstream script(*options.script);
    std::error_code error;
    // Opening a directory succeeds on some platforms, so it is ruled out separately, without
    // throwing.
    if (!script || std::filesystem::is_directory(*options.script, error)) {
        std::cerr << "pomelix-sim: cannot read the script \"" << options.script->string() << "\"\n";
        return sim::kScriptMalformed;
    }
    return sim::runScenario(script, std::cout, std::cerr, options);
}
