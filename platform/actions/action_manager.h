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
    // Whether an update would step any action: one on a target that is not paused.
    bool hasActionsToStep() const;
    // Drops the target's actions without stopping them (the target is being destroyed).
    void forgetTarget(const Node* target);
    // Drops every action without stopping it (the engine is shutting down).
    void clear();

    // Marks the start of a frame: actions added from now on are first stepped in the next frame's update.
    void beginFrame() { ++frame_; }
    void update(float dt);

  private:
    struct Running {
        RefPtr<Action> action;
        uint64_t addedIn; // the frame it was added in
    };
    struct Entry {
        std::vector<Running> actions;
        bool paused = false;
    };
    void eraseTarget(const Node* target);
    bool holds(const Node* target, const Action* action) const;

    uint64_t frame_ = 0;
    std::unordered_map<const Node*, Entry> targets_;
    std::vector<const Node*> order_; // targets in the order they first got an action, for determinism
};

} // namespace px
