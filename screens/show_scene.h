// Moving to another screen: the running scene is replaced, never stacked.
#pragma once

#include "platform/scene/scene.h"

namespace screens {

// Replaces the running scene; a scene that could not be built (null) is logged and the screen stays.
void showScene(px::Scene* scene);

// The loading screen that stands before a level (the number in the saved current level). Declared here
// and defined by the loading screen in launch/, which stands above the screens it hands over to.
void showLevelLoading();

} // namespace screens
