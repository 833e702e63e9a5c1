// Two fingers on the glass: down, moves through intermediate points, up, all through the real dispatcher.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace sim {

// Points from `from` to `to`, excluding `from` and ending exactly at `to`, `steps` of them. Thirds of a cell
// keep a diagonal step off the corner, where two other cells meet.
std::vector<px::Vec2> pathPoints(px::Vec2 from, px::Vec2 to, int steps);

class Fingers {
  public:
    static constexpr int kCount = 2;

    // Each returns what is wrong instead of sending an impossible touch (a second down, an up of nothing).
    std::optional<std::string> down(int finger, px::Vec2 world);
    // Moves in `steps` even steps from where the finger is.
    std::optional<std::string> move(int finger, px::Vec2 world, int steps);
    std::optional<std::string> up(int finger);
    bool isDown(int finger) const { return at_[finger].has_value(); }

  private:
    std::array<std::optional<px::Vec2>, kCount> at_;
};

} // namespace sim
