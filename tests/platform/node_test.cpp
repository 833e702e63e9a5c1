// Child ordering, lifecycle, opacity cascade and the transforms of the scene graph.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/director.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"

namespace px {
namespace {

// Each test gets its own engine. Objects from create() stay in its autorelease pool until a frame
// ends, and no test here steps a frame, so the raw pointers stay valid even for nodes that were
// removed or never attached.
class NodeTest : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
};

// Rotations leave small rounding errors, so positions are compared to within a thousandth.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST_F(NodeTest, ChildrenSortByZThenInsertionOrder) {
    Node* parent = Node::create();
    std::vector<Node*> made;
    // By z the indices group as 2 and 5 at -1, 1 and 3 at 0, 0 and 4 at 2, each pair in the order
    // it was added.
    for (int z : {2, 0, -1, 0, 2, -1}) {
        made.push_back(Node::create());
        parent->addChild(made.back(), z);
    }
    // Asks for the sorted children anew on each call, so the second call sees the changed z
    // values.
    auto order = [&] {
        std::vector<Node*> seen;
        for (const auto& child : parent->sortedChildren())
            seen.push_back(child.get());
        return seen;
    };
    EXPECT_EQ(order(), (std::vector<Node*>{made[2], made[5], made[1], made[3], made[0], made[4]}));
    made[1]->setLocalZOrder(3); // moves to the end; ties still by insertion
    made[4]->setLocalZOrder(3);
    EXPECT_EQ(order(), (std::vector<Node*>{made[2], made[5], made[3], made[0], made[1], made[4]}));
}

TEST_F(NodeTest, LookupByTagAndName) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    // The third argument is a tag when it is a number and a name when it is a string.
    root->addChild(child, 0, 7);
    child->addChild(grandchild, 0, "deep");
    EXPECT_EQ(root->getChildByTag(7), child);
    // getChildByName stops at root's own children, while findChild goes on down to the grandchild.
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    EXPECT_EQ(root->findChild("deep"), grandchild);
    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    Scene* scene = game.runScene();
    Node* branch = Node::create();
    Node* leaf = Node::create();
    // Having a parent is not enough to run: branch is not yet part of a running scene.
    branch->addChild(leaf);
    EXPECT_FALSE(leaf->isRunning());
    scene->addChild(branch);
    EXPECT_TRUE(leaf->isRunning());
    RefPtr<Node> keep(branch);
    branch->removeFromParent();
    EXPECT_FALSE(leaf->isRunning());
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereEnabled) {
    Scene* scene = game.runScene();
    auto* outer = ColorLayer::create({255, 255, 255, 128}, 10, 10);
    auto* inner = ColorLayer::create({255, 255, 255, 255}, 10, 10);
    auto* innermost = ColorLayer::create({255, 255, 255, 128}, 10, 10);
    scene->addChild(outer);
    outer->addChild(inner);
    inner->addChild(innermost);
    // Each visible layer puts one quad in the list, parents before children, so the alphas read
    // outer, inner, innermost.
    const auto alphas = [&] {
        std::vector<int> out;
        for (const auto& quad : game.engine().director().buildDrawList().quads())
            out.push_back(quad.color.a);
        return out;
    };
    EXPECT_EQ(alphas(), (std::vector<int>{128, 255, 128}));
    outer->setCascadeOpacityEnabled(true);
    EXPECT_EQ(alphas(), (std::vector<int>{128, 128, 128})); // inner does not pass it on
    inner->setCascadeOpacityEnabled(true);
    // inner gets 255 * 128 / 255 = 128 and hands that on, so innermost gets 128 * 128 / 255, about
    // 64.
    EXPECT_EQ(alphas(), (std::vector<int>{128, 128, 64}));
    // A hidden node takes its whole subtree out of the drawing, which leaves only outer's quad.
    inner->setVisible(false);
    EXPECT_EQ(alphas(), (std::vector<int>{128}));
}

TEST_F(NodeTest, TransformAppliesAnchorScaleAndClockwiseRotation) {
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(200, 300);
    expectNear(node->convertToWorldSpace({50, 25}), {200, 300}); // the anchor sits on the position
    expectNear(node->convertToWorldSpace({0, 0}), {150, 275});
    node->setRotation(90); // clockwise with y up: +x turns to -y
    // The point lies 50 right of the anchor; the quarter turn puts it 50 below, at 300 - 50 = 250.
    expectNear(node->convertToWorldSpace({100, 25}), {200, 250});
    node->setRotation(0);
    node->setScale(2, 3);
    // The corner is (50, 25) from the anchor, which scales to (100, 75).
    expectNear(node->convertToWorldSpace({100, 50}), {300, 375});
    const Rect box = node->getBoundingBox();
    EXPECT_EQ(box, (Rect{{100, 225}, {200, 150}}));
}

TEST_F(NodeTest, NestedTransformsAndTheirInverse) {
    Node* outer = Node::create();
    Node* inner = Node::create();
    outer->addChild(inner);
    outer->setPosition(100, 100);
    outer->setScale(2);
    outer->setRotation(-90); // counter-clockwise: +x turns to +y
    inner->setPosition(10, 0);
    inner->setScale(0.5f);
    const Vec2 world = inner->convertToWorldSpace({4, 0});
    expectNear(world, {100, 124}); // (10 + 0.5 * 4) * 2 up from the outer position
    expectNear(inner->convertToNodeSpace(world), {4, 0});
    expectNear(outer->convertToNodeSpace({100, 100}), {0, 0});
}

} // namespace
} // namespace px
