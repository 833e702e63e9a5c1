// Delivers touches and keys to listeners: fixed-priority ones below 0, then scene-graph listeners front to
// back (drawn last = asked first), then fixed-priority ones from 0 up. Adding or removing listeners from
// inside a handler is safe; touches and keys are delivered while the director is paused too.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/input/event_listener.h"

namespace px {

// One touch or key as it was handed in; for a key, `id` is the key code.
struct InputEvent {
    enum class Kind { Began, Moved, Ended, Cancelled, KeyReleased };
    Kind kind;
    int id;
    Vec2 world;
};

class EventDispatcher {
  public:
    // Listeners of a node only hear events while the node is in the running scene and not paused by its
    // scene-graph state; they are removed when the node is cleaned up.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Lower numbers are asked first; negative ones before the scene-graph listeners, the others after.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    size_t listenerCount() const { return listeners_.size(); }

    // Each finger is dispatched on its own, in the order given.
    void touchBegan(int id, Vec2 world);
    void touchMoved(int id, Vec2 world);
    void touchEnded(int id, Vec2 world);
    void touchCancelled(int id, Vec2 world);
    void keyReleased(int keyCode);
    // Hears every touch and key once it has been dispatched, so that what the dispatch caused comes
    // first (the session recorder). Empty for none.
    void setInputObserver(std::function<void(const InputEvent&)> observer) {
        observer_ = std::move(observer);
    }
    // Touches and keys handed in so far, heard or not: the director draws a frame after any of them.
    uint64_t inputsReceived() const { return inputsReceived_; }
    // Drops every listener and touch (the engine is shutting down).
    void clear();

  private:
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimedBy;
    };
    std::vector<RefPtr<EventListener>> orderedListeners() const;
    void finishTouch(int id, Vec2 world, bool cancelled);
    void dispatchTouchBegan(int id, Vec2 world);
    void observe(InputEvent::Kind kind, int id, Vec2 world) const;
    void add(EventListener* listener, Node* node, int priority);
    static void unregister(EventListener& listener);

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, ActiveTouch> touches_;
    std::function<void(const InputEvent&)> observer_;
    uint64_t inputsReceived_ = 0;
};

} // namespace px
