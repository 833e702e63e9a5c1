// The in-process runner for the scenario tests.
#include "script_run.h"

#include <sstream>

#include "tools/sim/scenario_run.h"

namespace {

// Feeds a script to sim::runScenario through string streams and splits the dump and error output
// into lines, so a test can pick one dump or message by its index.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    // The last newline adds no empty entry: "a\nb\n" gives two lines, and empty text gives none.
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

} // namespace

ScriptRun runScript(const std::string& script, std::optional<uint32_t> seed, double framesPerSecond,
                    const std::optional<std::filesystem::path>& settings) {
    sim::SimOptions options;
    options.contentDir = POMELIX_CONTENT_DIR;
    options.seed = seed;
    options.framesPerSecond = framesPerSecond;
    options.settingsFile = settings;
    std::istringstream in(script);
    std::ostringstream dumps;
    std::ostringstream errors;
    ScriptRun run;
    run.status = sim::runScenario(in, dumps, errors, options);
    run.dumps = lines(dumps.str());
    run.errors = lines(errors.str());
    return run;
}
