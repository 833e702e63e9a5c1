// Whether a touch lands on a widget that is actually on screen.
#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/node.h"

namespace px {

// True when the node and all its ancestors are visible, it is not scaled to nothing, and the world point
// lies in its content rectangle.
bool touchHits(const Node& node, Vec2 world);

} // namespace px
