// The touch listener of a dialog: it claims every touch, so nothing below the dialog hears one.
#pragma once

#include "platform/input/event_listener.h"
#include "platform/scene/node.h"

namespace screens {

// Registered at the owner's place in the scene graph; the owner's own buttons, drawn above it, still
// get their touches first.
px::TouchListener* swallowEveryTouch(px::Node* owner);

} // namespace screens
