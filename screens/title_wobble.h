// The short rocking of a screen title, shared by the main menu and the level select.
#pragma once

#include "platform/scene/node.h"

namespace screens {

// Rocks the node through a few shrinking angles back to 0 degrees (1.17 s); a wobble still running is
// replaced rather than fought over.
void runTitleWobble(px::Node* title);

} // namespace screens
