// Moving to another screen.
#include "screens/show_scene.h"

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"

namespace screens {

// A failed set-up arrives here as null, so callers can pass on a createScene result without
// checking it first.
void showScene(px::Scene* scene) {
    if (!scene) {
        px::log("The next screen could not be built; staying on this one");
        return;
    }
    px::director().replaceScene(scene);
}

} // namespace screens
