// The scene-graph node: transform, children ordered by z, tags and names, actions, schedules, visibility.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace px {

class Action;
class DrawList;

class Node : public Ref {
  public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    virtual bool init() { return true; }

    // Children. z ties keep insertion order; a tag of -1 means none.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, const std::string& name);
    // With cleanup the child's actions, schedules and listeners (and its subtree's) stop for good.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    // Searches direct children only; use findChild for a whole-subtree search.
    Node* getChildByName(const std::string& name) const;
    Node* findChild(const std::string& name) const;
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Children sorted by z then insertion order, as they are drawn.
    const std::vector<RefPtr<Node>>& sortedChildren();

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Transform. Rotation is in degrees, clockwise.
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // The x scale; meaningful as "the" scale when both axes agree.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }
    // The node's rectangle in its parent's space (axis-aligned bounds of the transformed content).
    Rect getBoundingBox() const;

    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;

    // Appearance.
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // When on, this node's opacity multiplies into its children's.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    // Actions run while the node is in the running scene and the director is not paused.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Schedules: a call-back every `interval` seconds (0 = every frame), named by key.
    void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();

    // Lifecycle, called by the engine when the node joins or leaves the running scene.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions, schedules and listeners of this node and its subtree.
    virtual void cleanup();

    // Drawing: visit walks the tree; draw emits this node's own quads.
    void visit(DrawList& list, const Transform& parentToWorld, uint8_t parentOpacity);
    virtual void draw(DrawList& list, const Transform& toWorld, uint8_t opacity);

    Node();

  private:
    bool insertChild(Node* child, int zOrder);
    void detachChild(size_t index, bool cleanup);
    // Forgets this node in every engine service without calling back into it (it is being destroyed).
    void unregisterFromEngine();

    std::vector<RefPtr<Node>> children_;
    Node* parent_ = nullptr;
    std::string name_;
    int tag_ = -1;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;     // order among siblings, for z ties
    uint64_t nextArrival_ = 0; // handed to the next child added
    bool childrenSorted_ = true;
    Vec2 position_;
    Vec2 anchor_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Size contentSize_;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    bool running_ = false;
};

} // namespace px
