// A whole script on a headless session of its own.
#include "tools/sim/scenario_run.h"

#include "tools/sim/script_player.h"
#include "tools/sim/sim_session.h"

namespace sim {

int runScenario(std::istream& script, std::ostream& dumps, std::ostream& errors, const SimOptions& options) {
    SimSession session(options, dumps);
    ScriptPlayer player(session, script, errors);
    return player.playToEnd();
}

} // namespace sim
