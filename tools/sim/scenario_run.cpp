// The line loop: parse, run, report.
#include "tools/sim/scenario_run.h"

#include <algorithm>
#include <string>

#include "tools/sim/script_parser.h"
#include "tools/sim/sim_session.h"

namespace sim {

int runScenario(std::istream& script, std::ostream& dumps, std::ostream& errors, const SimOptions& options) {
    SimSession session(options, dumps);
    int status = 0;
    std::string text;
    for (int lineNumber = 1; std::getline(script, text); ++lineNumber) {
        const ParsedLine parsed = parseLine(text, lineNumber);
        if (!parsed.error.empty()) {
            errors << "line " << lineNumber << ": " << parsed.error << std::endl;
            status = kScriptMalformed;
            continue;
        }
        if (!parsed.command) continue;
        if (const auto problem = session.run(*parsed.command)) {
            errors << "line " << lineNumber << ": " << *problem << std::endl;
            status = std::max(status, kScriptFailed);
        }
    }
    return status;
}

} // namespace sim
