// Plays a script in the frame loop's step hook: before each game step, lines run until one takes time, so
// every command lands on its exact step whatever the display's rate.
#pragma once

#include <istream>
#include <ostream>

namespace sim {

class SimSession;

class ScriptPlayer {
  public:
    // Problems go to `errors`, one line each, "line N: ...".
    ScriptPlayer(SimSession& session, std::istream& script, std::ostream& errors);

    // Runs lines until one holds the session or the script ends; true when the step may go ahead.
    bool beforeStep();
    bool finished() const { return finished_; }
    // 0, or the worst status so far (see scenario_run.h).
    int status() const { return status_; }

    // Plays the script to its end in the engine's frame loop (headless runs).
    int playToEnd();

  private:
    void report(int lineNumber, const std::string& problem, int status);

    SimSession& session_;
    std::istream& script_;
    std::ostream& errors_;
    int lineNumber_ = 0;
    int holdingLine_ = 0;
    int status_ = 0;
    bool finished_ = false;
};

} // namespace sim
