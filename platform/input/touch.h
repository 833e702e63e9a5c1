// One finger on the screen, in world (design) coordinates.
#pragma once

#include "platform/core/geometry.h"

namespace px {

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
};

} // namespace px
