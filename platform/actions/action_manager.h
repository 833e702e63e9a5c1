// Steps every running action once per frame; safe against call-backs that add or remove nodes and actions.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/actions/action.h"

namespace px {

class ActionManager {
public:
    ~ActionManager();

    // A paused target keeps its actions but they do not advance (a node not yet in the running scene).
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActions(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Total actions on all targets.
    size_t size() const;

    void update(float dt);

private:
    struct Entry {
        std::vector<RefPtr<Action>> actions;
        bool paused = false;
    };
    std::unordered_map<const Node*, Entry> targets_;
    std::vector<const Node*> order_; // targets in the order they first got an action, for determinism
};

} // namespace px
