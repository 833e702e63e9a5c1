// The touch listener of a dialog.
#include "screens/swallow_touches.h"

#include "platform/app/engine.h"
#include "platform/input/event_dispatcher.h"

namespace screens {

// Swallowing works only on a claimed touch, so the listener needs both the flag and an
// onTouchBegan that returns true.
px::TouchListener* swallowEveryTouch(px::Node* owner) {
    px::TouchListener* listener = px::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](px::Touch*) { return true; };
    px::events().addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

} // namespace screens
