// Finds a button by its name, the way a player sees it: in the top dialog when one is open, else the screen.
#pragma once

#include <string>
#include <variant>

#include "platform/core/geometry.h"

namespace sim {

// The world point at the button's centre, or what stands in the way.
std::variant<px::Vec2, std::string> visibleButtonCentre(const std::string& name);

} // namespace sim
