// The line loop: read, parse, begin, and let the frame loop step while a command holds.
#include "tools/sim/script_player.h"

#include <algorithm>
#include <string>

#include "platform/app/frame_loop.h"
#include "tools/sim/scenario_run.h"
#include "tools/sim/script_parser.h"
#include "tools/sim/sim_session.h"

namespace sim {

// Runs script lines between game steps: a call of the step hook takes lines until a command holds
// the session, and only then may the step go ahead. The session keeps the hold and the player asks
// about it, so a problem that surfaces many steps later is charged to the remembered line. A
// problem does not stop the script; reading goes on and the worst status is kept.
ScriptPlayer::ScriptPlayer(SimSession& session, std::istream& script, std::ostream& errors)
    : session_(session), script_(script), errors_(errors) {}

void ScriptPlayer::report(int lineNumber, const std::string& problem, int status) {
    errors_ << "line " << lineNumber << ": " << problem << std::endl;
    status_ = std::max(status_, status);
}

bool ScriptPlayer::beforeStep() {
    std::optional<std::string> holdProblem;
    const bool held = session_.holding(holdProblem);
    if (holdProblem) report(holdingLine_, *holdProblem, kScriptFailed);
    if (held) return true;
    std::string text;
    while (!finished_) {
        // The end is noticed only after the last hold is over, so playToEnd() still runs the final
        // command's steps.
        if (!std::getline(script_, text)) {
            finished_ = true;
            break;
        }
        const ParsedLine parsed = parseLine(text, ++lineNumber_);
        if (!parsed.error.empty()) {
            report(lineNumber_, parsed.error, kScriptMalformed);
            continue;
        }
        if (!parsed.command) continue;
        if (const auto problem = session_.begin(*parsed.command))
            report(lineNumber_, *problem, kScriptFailed);
        holdingLine_ = lineNumber_;
        // A "wait 0" does not hold, so the next line runs before the same step.
        if (session_.holding(holdProblem)) return true;
        if (holdProblem) report(lineNumber_, *holdProblem, kScriptFailed);
    }
    return false;
}

int ScriptPlayer::playToEnd() {
    px::FrameLoop& loop = session_.engine().loop();
    loop.setStepHook([this] { return beforeStep(); });
    // A script without a single step still has its lines run.
    if (beforeStep())
        while (!finished_)
            loop.runOneFrame();
    // The hook captures this, so it must not outlive the player.
    loop.setStepHook({});
    return status_;
}

} // namespace sim
