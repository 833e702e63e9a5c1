// Touch and key listeners registered with the event dispatcher.
#pragma once

#include <functional>

#include "platform/core/ref.h"
#include "platform/input/touch.h"

namespace px {

class Node;

// Android's back key and Escape on the desktop.
inline constexpr int kKeyBack = 6;

class EventListener : public Ref {
  public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The node whose place in the scene graph orders this listener; null for fixed priority.
    Node* sceneGraphNode() const { return node_; }
    int fixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

  private:
    friend class EventDispatcher;
    Node* node_ = nullptr; // non-owning: removed from the dispatcher when the node is cleaned up
    int fixedPriority_ = 0;
    bool enabled_ = true;
    bool registered_ = false;
};

// One touch at a time: a listener claims a touch by returning true from onTouchBegan, and then gets its
// moves and its end. With swallowing, a claimed touch reaches no listener below this one.
class TouchListener : public EventListener {
  public:
    static TouchListener* create() { return make<TouchListener>(); }
    bool init() { return true; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

  private:
    bool swallow_ = false;
};

class KeyListener : public EventListener {
  public:
    static KeyListener* create() { return make<KeyListener>(); }
    bool init() { return true; }

    std::function<void(int keyCode)> onKeyReleased;
};

} // namespace px
