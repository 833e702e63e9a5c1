// Moving to another screen: the running scene is replaced, never stacked.
#pragma once

#include "platform/scene/scene.h"

namespace screens {

// Replaces the running scene; a scene that could not be built (null) is logged and the screen stays.
void showScene(px::Scene* scene);

} // namespace screens
