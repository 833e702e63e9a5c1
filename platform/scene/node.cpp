// The scene-graph node: child ordering, lifecycle, transforms and the bridge to actions and schedules.
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/actions/action_manager.h"
#include "platform/app/engine.h"
#include "platform/app/notification_center.h"
#include "platform/app/scheduler.h"
#include "platform/core/log.h"
#include "platform/input/event_dispatcher.h"

namespace px {

// Keeps a tree in which parents hold counted references to children and children point back with a
// plain parent_. insertChild and detachChild change both links together, and running_, switched by
// onEnter and onExit, decides whether new actions and schedules start paused. Drawing recurses
// through visit, handing the accumulated transform and opacity down to each child.
Node::Node() = default;

Node::~Node() {
    // A node may outlive the engine, and then there is nothing to unregister from.
    if (Engine::exists()) unregisterFromEngine();
    // A child held by another reference survives its parent, so its back pointer must not dangle.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

void Node::unregisterFromEngine() {
    auto& e = engine();
    e.actions().forgetTarget(this);
    e.scheduler().unscheduleAll(this);
    e.events().removeEventListenersForTarget(this);
    e.notifications().removeAllObservers(this);
}

void Node::addChild(Node* child) {
    // A null child is passed on with z 0 so that insertChild reports it.
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    insertChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A refused child keeps its old tag. In a running tree onEnter has already run by the time the
    // tag is set.
    if (insertChild(child, zOrder)) child->tag_ = tag;
}

void Node::addChild(Node* child, int zOrder, const std::string& name) {
    if (insertChild(child, zOrder)) child->name_ = name;
}

bool Node::insertChild(Node* child, int zOrder) {
    if (!child) {
        log("Node::addChild: the child is null");
        return false;
    }
    if (child->parent_) {
        log("Node::addChild: the child already has a parent");
        return false;
    }
    children_.emplace_back(child);
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // Numbers are not reused after removals, so a later child sorts behind earlier ones of equal
    // z.
    child->arrival_ = nextArrival_++;
    childrenSorted_ = false;
    // Entering comes last, so the handler already sees its parent and z order.
    if (running_) child->onEnter();
    return true;
}

void Node::removeChild(Node* child, bool cleanup) {
    // From the back: the children removed most often (effects, preview icons) are the ones added last.
    auto it = std::find(children_.rbegin(), children_.rend(), child);
    // Turns the reverse iterator into a forward index: with five children and a match on the last,
    // rend - it is 5 and the index is 4.
    if (it != children_.rend()) detachChild(size_t(children_.rend() - it) - 1, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty())
        detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
    // This reference keeps the child alive through its handlers and the erase below.
    RefPtr<Node> child = children_[index];
    // Exit and cleanup run while parent_ is still set, so handlers can still reach the parent.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Exit handlers may have rearranged the children; find the child again if it moved.
    auto it = index < children_.size() && children_[index] == child
                  ? children_.begin() + std::ptrdiff_t(index)
                  : std::find(children_.begin(), children_.end(), child);
    // A handler has already removed the child, so there is nothing left to unlink.
    if (it == children_.end()) return;
    child->parent_ = nullptr;
    children_.erase(it);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

Node* Node::findChild(const std::string& name) const {
    if (Node* direct = getChildByName(name)) return direct;
    // Depth first from here: a deep match under an earlier child wins over a shallower one under a
    // later child.
    for (const auto& child : children_)
        if (Node* found = child->findChild(name)) return found;
    return nullptr;
}

const std::vector<RefPtr<Node>>& Node::sortedChildren() {
    if (!childrenSorted_) {
        // std::sort is not stable, so arrival_ settles equal z. The sort is in place and therefore
        // also changes the order getChildren shows.
        std::sort(children_.begin(), children_.end(), [](const RefPtr<Node>& l, const RefPtr<Node>& r) {
            return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
        });
        childrenSorted_ = true;
    }
    return children_;
}

void Node::setLocalZOrder(int z) {
    if (z == zOrder_) return;
    zOrder_ = z;
    // Only marks the order stale; the parent sorts at its next sortedChildren call. arrival_
    // stays, so ties still follow insertion order.
    if (parent_) parent_->childrenSorted_ = false;
}

Rect Node::getBoundingBox() const {
    const Transform t = nodeToParentTransform();
    const Vec2 corners[] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                            t.apply({contentSize_.width, contentSize_.height}),
                            t.apply({0, contentSize_.height})};
    // Rotation can make any corner the extreme one, so all four are compared: 10 by 20 content
    // turned by 90 degrees gives bounds 20 wide and 10 high.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

Transform Node::nodeToParentTransform() const {
    // Clockwise degrees with y up: a mathematical rotation by -rotation.
    const float radians = rotation_ * std::numbers::pi_v<float> / 180;
    const float cosR = std::cos(radians), sinR = std::sin(radians);
    Transform t;
    t.a = cosR * scaleX_;
    t.b = -sinR * scaleX_;
    t.c = sinR * scaleY_;
    t.d = cosR * scaleY_;
    const Vec2 anchorPoint{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Chosen so that the anchor point lands on position_: at x 100, width 40, anchor 0.5 and scale
    // 2, tx is 100 - 2 * 20 = 60, and local x 20 maps back to 100.
    t.tx = position_.x - (t.a * anchorPoint.x + t.c * anchorPoint.y);
    t.ty = position_.y - (t.b * anchorPoint.x + t.d * anchorPoint.y);
    return t;
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform is applied first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: the action is null");
        return nullptr;
    }
    // The last argument starts the action paused while the node is not running; onEnter resumes
    // it.
    engine().actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    engine().actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    engine().actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    engine().actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return engine().actions().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return engine().actions().getNumberOfRunningActions(this);
}

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval) {
    engine().scheduler().schedule(this, key, std::move(callback), interval, !running_);
}

void Node::unschedule(const std::string& key) {
    engine().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return engine().scheduler().isScheduled(this, key);
}

void Node::unscheduleAll() {
    engine().scheduler().unscheduleAll(this);
}

void Node::onEnter() {
    // Set before the children enter, so a child added by a handler enters at once through
    // insertChild.
    running_ = true;
    // A copy: enter handlers may add or remove siblings.
    const auto children = children_;
    // Skips children that a handler has meanwhile removed or already entered.
    for (const auto& child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
    engine().actions().resumeTarget(this);
    engine().scheduler().resumeTarget(this);
}

void Node::onExit() {
    engine().actions().pauseTarget(this);
    engine().scheduler().pauseTarget(this);
    // Cleared before the children exit, so a child added by an exit handler is not entered.
    running_ = false;
    const auto children = children_;
    for (const auto& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    engine().events().removeEventListenersForTarget(this);
    // The copy keeps the loop valid if a child's cleanup changes the list.
    const auto children = children_;
    for (const auto& child : children)
        child->cleanup();
}

void Node::visit(DrawList& list, const Transform& parentToWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    const Transform toWorld = parentToWorld * nodeToParentTransform();
    // Adding 127 rounds to nearest: 128 * 127 / 255 is 63.75 and gives 64, where plain division
    // would give 63.
    const auto shown = uint8_t((unsigned(opacity_) * parentOpacity + 127) / 255);
    // Without cascading the children start again from 255, which drops the ancestors' opacity as
    // well as this node's.
    const uint8_t forChildren = cascadeOpacity_ ? shown : 255;
    const auto& children = sortedChildren();
    size_t i = 0;
    // Negative z draws behind this node's own quads; the second loop continues from the same i
    // with the rest in front.
    for (; i < children.size() && children[i]->zOrder_ < 0; ++i)
        children[i]->visit(list, toWorld, forChildren);
    draw(list, toWorld, shown);
    for (; i < children.size(); ++i)
        children[i]->visit(list, toWorld, forChildren);
}

// A plain node emits nothing and serves to group children; subclasses override this to draw.
void Node::draw(DrawList&, const Transform&, uint8_t) {}

} // namespace px
