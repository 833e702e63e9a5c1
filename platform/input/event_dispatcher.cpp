// Touch and key dispatch in drawing order of the running scene, against snapshots so handlers may change
// the listeners.
#include "platform/input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace px {
namespace {

// Numbers every node of the tree in the order it is drawn.
void numberInDrawingOrder(Node& node, std::unordered_map<const Node*, size_t>& order) {
    // Relies on the children being sorted by z: those below 0 are drawn behind their parent and
    // must be numbered before it. For a root with two leaf children at z -1 and 2, the first child
    // gets 0, the root 1 and the second child 2.
    const auto& children = node.sortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(*children[i], order);
    order.emplace(&node, order.size());
    for (; i < children.size(); ++i)
        numberInDrawingOrder(*children[i], order);
}

// Asked again just before a handler runs, because an earlier handler may have removed or disabled
// this listener, or stopped its node, after the snapshot was taken.
bool hears(const EventListener& listener) {
    const Node* node = listener.sceneGraphNode();
    return listener.isRegistered() && listener.isEnabled() && (!node || node->isRunning());
}

} // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        log("EventDispatcher: a scene-graph listener needs a node");
        return;
    }
    add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    add(listener, nullptr, priority);
}

void EventDispatcher::add(EventListener* listener, Node* node, int priority) {
    if (!listener) {
        log("EventDispatcher: the listener is null");
        return;
    }
    // A listener stores a single node and priority, so it can stand in the list only once; remove
    // it before adding it with another node or priority.
    if (listener->registered_) {
        log("EventDispatcher: the listener is already registered");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listeners_.emplace_back(listener);
}

void EventDispatcher::unregister(EventListener& listener) {
    listener.registered_ = false;
    listener.node_ = nullptr;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    RefPtr<EventListener> keep(listener); // released after the list is consistent again
    unregister(*listener);
    std::erase(listeners_, keep);
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Releasing a listener may free nodes that come back here; let go only once the list is settled.
    std::vector<RefPtr<EventListener>> removed;
    for (const auto& listener : listeners_)
        if (listener->node_ == node) removed.push_back(listener);
    if (removed.empty()) return;
    // The cleared flag does two jobs: the erase below selects by it, and a dispatch already under
    // way skips these listeners because hears() reads it.
    for (const auto& listener : removed)
        unregister(*listener);
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
}

void EventDispatcher::clear() {
    // The lists move into locals so that the members are already empty when the references are
    // dropped at the end of the function; anything that calls back in during a release finds
    // nothing left to remove.
    auto listeners = std::move(listeners_);
    auto touches = std::move(touches_);
    listeners_.clear();
    touches_.clear();
    for (const auto& listener : listeners)
        unregister(*listener);
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners() const {
    std::unordered_map<const Node*, size_t> drawn;
    if (Scene* scene = director().getRunningScene()) numberInDrawingOrder(*scene, drawn);

    struct Ranked {
        RefPtr<EventListener> listener;
        int group; // 0: fixed below 0, 1: scene graph, 2: fixed from 0 up
        long long rank;
    };
    std::vector<Ranked> ranked;
    for (const auto& listener : listeners_) {
        if (const Node* node = listener->node_) {
            auto it = drawn.find(node);
            // A node that was not numbered is outside the running scene, so its listener is left
            // out; without a running scene only fixed priorities remain. The minus sign puts the
            // front first: a node drawn as number 7 ranks -7 and is asked before number 3 with -3.
            if (it != drawn.end()) ranked.push_back({listener, 1, -static_cast<long long>(it->second)});
        } else {
            ranked.push_back({listener, listener->fixedPriority_ < 0 ? 0 : 2, listener->fixedPriority_});
        }
    }
    // Stable: listeners of one node, or of one priority, are asked in the order they were added.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& l, const Ranked& r) {
        return l.group != r.group ? l.group < r.group : l.rank < r.rank;
    });
    std::vector<RefPtr<EventListener>> ordered;
    ordered.reserve(ranked.size());
    for (auto& r : ranked)
        ordered.push_back(std::move(r.listener));
    return ordered;
}

void EventDispatcher::observe(InputEvent::Kind kind, int id, Vec2 world) const {
    if (observer_) observer_({kind, id, world});
}

void EventDispatcher::touchBegan(int id, Vec2 world) {
    ++inputsReceived_;
    dispatchTouchBegan(id, world);
    observe(InputEvent::Kind::Began, id, world);
}

void EventDispatcher::dispatchTouchBegan(int id, Vec2 world) {
    // A finger that begins again lost its end somewhere: close the old touch first.
    if (touches_.count(id)) finishTouch(id, world, true);
    // Location, previous location and start all begin at the same point, so the first move is
    // measured from where the finger came down.
    ActiveTouch active{{id, world, world, world}, {}};
    for (const auto& listener : orderedListeners()) {
        auto* touchListener = dynamic_cast<TouchListener*>(listener.get());
        if (!touchListener || !hears(*touchListener) || !touchListener->onTouchBegan) continue;
        if (!touchListener->onTouchBegan(&active.touch)) continue;
        // The claim holds a reference, so a listener removed during the touch stays alive until
        // the touch is finished, while hears() keeps it from being called.
        active.claimedBy.emplace_back(touchListener);
        // Without swallowing the search goes on, so one touch may be claimed by several listeners,
        // and each of them gets its moves and its end.
        if (touchListener->isSwallowTouches()) break;
    }
    // A touch that nobody claimed is not stored; its later moves and its end then find no entry
    // and reach no listener.
    if (!active.claimedBy.empty()) touches_[id] = std::move(active);
}

void EventDispatcher::touchMoved(int id, Vec2 world) {
    // Counted before the lookup, so that a move nobody holds still counts as input although it is
    // not passed to the observer.
    ++inputsReceived_;
    auto it = touches_.find(id);
    if (it == touches_.end()) return; // nobody holds it: nothing to hear or to record
    Touch& touch = it->second.touch;
    touch.previousLocation = touch.location;
    touch.location = world;
    // Copies: a handler may end this touch or remove listeners.
    Touch shown = touch;
    const auto claimedBy = it->second.claimedBy;
    // A listener that is disabled for a while keeps its claim and hears the moves again once it is
    // enabled.
    for (const auto& listener : claimedBy)
        if (hears(*listener) && listener->onTouchMoved) listener->onTouchMoved(&shown);
    observe(InputEvent::Kind::Moved, id, world);
}

void EventDispatcher::touchEnded(int id, Vec2 world) {
    ++inputsReceived_;
    finishTouch(id, world, false);
    // Unlike a move, an end is observed even when no listener held the touch.
    observe(InputEvent::Kind::Ended, id, world);
}

void EventDispatcher::touchCancelled(int id, Vec2 world) {
    ++inputsReceived_;
    finishTouch(id, world, true);
    observe(InputEvent::Kind::Cancelled, id, world);
}

void EventDispatcher::finishTouch(int id, Vec2 world, bool cancelled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    // The entry leaves the map before any handler runs. A handler that ends the same id again
    // finds nothing, so the end is not delivered twice, and one that begins it anew does not
    // collide with the old touch.
    ActiveTouch active = std::move(it->second);
    touches_.erase(it);
    active.touch.previousLocation = active.touch.location;
    active.touch.location = world;
    for (const auto& listener : active.claimedBy) {
        if (!hears(*listener)) continue;
        // A copy of the callback is called, so a handler may replace or clear the listener's own
        // callback while it is running.
        const auto handler = cancelled ? listener->onTouchCancelled : listener->onTouchEnded;
        if (handler) handler(&active.touch);
    }
}

void EventDispatcher::keyReleased(int keyCode) {
    ++inputsReceived_;
    // Keys are not claimed or swallowed: each key listener that can hear gets the release, in the
    // same order as touches are offered.
    for (const auto& listener : orderedListeners()) {
        auto* keyListener = dynamic_cast<KeyListener*>(listener.get());
        if (keyListener && hears(*keyListener) && keyListener->onKeyReleased)
            keyListener->onKeyReleased(keyCode);
    }
    observe(InputEvent::Kind::KeyReleased, keyCode, {});
}

} // namespace px
