// A one-touch listener that hands began, moved, ended and cancelled to an owner's three handlers.
#pragma once

#include "platform/input/event_listener.h"

// Touches are not swallowed: every piece and the scene itself hear each touch.
template <class Owner> px::TouchListener* oneTouchListener(Owner* owner) {
    px::TouchListener* listener = px::TouchListener::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [owner](px::Touch* touch) { return owner->onTouch(touch); };
    listener->onTouchMoved = [owner](px::Touch* touch) { owner->onMove(touch); };
    listener->onTouchEnded = [owner](px::Touch* touch) { owner->onEnd(touch); };
    listener->onTouchCancelled = [owner](px::Touch* touch) { owner->onEnd(touch); };
    return listener;
}
