// Steps running actions once per frame, retaining what it steps so call-backs may remove anything.
#include "platform/actions/action_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace px {

ActionManager::~ActionManager() {
    clear();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction: the action or its target is null");
        return;
    }
    // An action stores a single target, so one still held here is refused, even for another node.
    if (action->getTarget() && holds(action->getTarget(), action)) {
        log("ActionManager::addAction: the action is already running");
        return;
    }
    auto [it, added] = targets_.try_emplace(target);
    // A target enters order_ only with its first action, so it stands there once and eraseTarget
    // can remove it with one erase.
    if (added) order_.push_back(target);
    // The flag belongs to the target, so the value passed here also governs the actions it already
    // has.
    it->second.paused = paused;
    it->second.actions.push_back({RefPtr<Action>(action), frame_});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // The target is known unless the action already stopped; then look everywhere.
    auto entry = targets_.find(action->getTarget());
    if (entry == targets_.end() || !holds(entry->first, action))
        entry = std::find_if(targets_.begin(), targets_.end(),
                             [&](const auto& candidate) { return holds(candidate.first, action); });
    if (entry == targets_.end()) return;
    auto& actions = entry->second.actions;
    auto it = std::find_if(actions.begin(), actions.end(),
                           [action](const Running& r) { return r.action.get() == action; });
    // The list may own the last reference; this one keeps the action alive until stop() has run.
    // The lists are updated first, so a stop() that calls back into the manager no longer finds
    // the action.
    RefPtr<Action> keep = it->action;
    actions.erase(it);
    if (actions.empty()) eraseTarget(entry->first);
    keep->stop();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    // Moved out before the entry goes: the local list keeps the actions alive, and their stop()
    // may add new ones to this target without disturbing the loop.
    auto actions = std::move(it->second.actions);
    eraseTarget(target);
    for (auto& running : actions)
        running.action->stop();
}

// The node serves purely as a lookup key and is not dereferenced, so this works while it is being
// destroyed.
void ActionManager::forgetTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    auto actions = std::move(it->second.actions);
    eraseTarget(target);
    // Only the base part: a derived stop() would touch the half-destroyed target.
    for (auto& running : actions)
        running.action->Action::stop();
}

void ActionManager::clear() {
    auto targets = std::move(targets_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    targets_.clear();
    order_.clear();
    for (auto& [target, entry] : targets)
        for (auto& running : entry.actions)
            running.action->Action::stop();
}

// Removes at most one action; others with the same tag keep running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

// Returns the earliest added match, without passing ownership. Tags start at -1, so asking for -1
// finds the first untagged action.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (const auto& running : it->second.actions)
        if (running.action->getTag() == tag) return running.action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActions(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.actions.size();
}

// Does nothing for a target without actions, and the pause is not remembered: the next addAction
// sets the flag anew.
void ActionManager::pauseTarget(Node* target) {
    if (auto it = targets_.find(target); it != targets_.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (auto it = targets_.find(target); it != targets_.end()) it->second.paused = false;
}

size_t ActionManager::size() const {
    size_t total = 0;
    for (const auto& [target, entry] : targets_)
        total += entry.actions.size();
    return total;
}

bool ActionManager::hasActionsToStep() const {
    for (const auto& [target, entry] : targets_)
        if (!entry.paused && !entry.actions.empty()) return true;
    return false;
}

void ActionManager::update(float dt) {
    // Snapshots: call-backs may add or remove targets and actions while we step.
    const auto order = order_;
    std::vector<RefPtr<Action>> due;
    // Targets are stepped in the order they gained their first action.
    for (const Node* target : order) {
        auto it = targets_.find(target);
        if (it == targets_.end() || it->second.paused) continue;
        due.clear();
        for (const auto& running : it->second.actions)
            if (running.addedIn < frame_) due.push_back(running.action);
        for (const auto& action : due) {
            // Looked up afresh because the previous step may have erased the entry and left the
            // iterator dangling. A target removed or paused by one action gets no further steps
            // this frame.
            it = targets_.find(target);
            if (it == targets_.end() || it->second.paused) break;
            // With A and B due, A's step may remove B; the snapshot still holds B, but it must not
            // run.
            if (!holds(target, action.get())) continue;
            // A step may drop the last other reference to the node, which is still needed by the
            // rest of the step and by stop().
            RefPtr<Node> keepTarget(action->getTarget());
            action->step(dt);
            // The step may have removed the action itself, and then stop() has already been
            // called.
            if (action->isDone() && holds(target, action.get())) removeAction(action.get());
        }
    }
}

void ActionManager::eraseTarget(const Node* target) {
    targets_.erase(target);
    // Erasing the end iterator is undefined, so the target must be in order_; targets_ and order_
    // always change together.
    order_.erase(std::find(order_.begin(), order_.end(), target));
}

bool ActionManager::holds(const Node* target, const Action* action) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return false;
    return std::any_of(it->second.actions.begin(), it->second.actions.end(),
                       [action](const Running& r) { return r.action.get() == action; });
}

} // namespace px
