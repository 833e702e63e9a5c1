// Finger state and the touch events it sends.
#include "tools/sim/fingers.h"

#include <vector>

#include "platform/app/engine.h"
#include "platform/input/event_dispatcher.h"

namespace sim {
namespace {

std::string fingerName(int finger) {
    return finger == 0 ? "the first finger" : "the second finger";
}

} // namespace

// From x 0 to x 90 in 3 steps gives 30, 60 and 90. The last point is `to` itself, not a computed
// value, so rounding can't shift it; with 1 step or fewer it is the only point.
std::vector<px::Vec2> pathPoints(px::Vec2 from, px::Vec2 to, int steps) {
    std::vector<px::Vec2> points;
    for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    points.push_back(to);
    return points;
}

// `finger` indexes at_ unchecked, so it must be 0 or 1.
std::optional<std::string> Fingers::down(int finger, px::Vec2 world) {
    if (at_[finger]) return fingerName(finger) + " is already down";
    at_[finger] = world;
    px::events().touchBegan(finger, world);
    return std::nullopt;
}

std::optional<std::string> Fingers::move(int finger, px::Vec2 world, int steps) {
    if (!at_[finger]) return fingerName(finger) + " is not down";
    // The path is worked out in full from the starting position before the loop overwrites at_
    // with each point.
    for (const px::Vec2 point : pathPoints(*at_[finger], world, steps)) {
        at_[finger] = point;
        px::events().touchMoved(finger, point);
    }
    return std::nullopt;
}

std::optional<std::string> Fingers::up(int finger) {
    if (!at_[finger]) return fingerName(finger) + " is not down";
    // The lift happens where the finger last was; the position is copied first because the reset
    // empties it.
    const px::Vec2 where = *at_[finger];
    at_[finger].reset();
    px::events().touchEnded(finger, where);
    return std::nullopt;
}

} // namespace sim
