// A scenario session that checks the game after every line: no settle at its limit, no board left
// stuck (at rest and in play, yet blocked, paused or refusing a legal link), no level left open at 0.
#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "tools/sim/sim_options.h"
#include "tools/sim/sim_session.h"

namespace monkey {

struct Finding {
    std::string kind; // one word, the same for every instance of one fault
    std::string detail;
};

class CheckedRun {
  public:
    explicit CheckedRun(const sim::SimOptions& options);
    std::optional<Finding> run(const std::string& line);

  private:
    std::ostringstream dumps_;
    sim::SimSession session_;
};

} // namespace monkey
