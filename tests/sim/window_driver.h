// Plays a player's plan in the real desktop window by pushing SDL mouse and key events from the frame
// loop's step hook: what a person at the mouse would do, one event a step.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace sim_test {

// One plan line:
//   click NAME            press the visible button of that name
//   tap X Y               press at world coordinates
//   drag c,r c,r ...      drag through board cells
//   link                  drag the longest link the board offers now (up to 10 pieces)
//   wait SECONDS, settle  let the game run, or until the board is at rest
//   back                  the back key
//   quit                  close the window
class WindowDriver {
  public:
    explicit WindowDriver(const std::string& plan);

    // For the step hook of launch::runInWindow.
    void beforeStep();
    bool done() const { return lines_.empty() && events_.empty(); }
    // Plan lines that could not act ("line 3: no button btPlay"), which a test should report.
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    void startLine(const std::string& line);
    void press(std::vector<px::Vec2> path);
    void pushMouse(uint32_t type, px::Vec2 world);

    std::deque<std::string> lines_;
    std::deque<std::pair<uint32_t, px::Vec2>> events_; // SDL event type (0: key back) and world point
    uint64_t waitUntil_ = 0;
    bool settling_ = false;
    int lineNumber_ = 0;
    std::vector<std::string> problems_;
};

} // namespace sim_test
