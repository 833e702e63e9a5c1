// Call-backs that remove their own node, stop other actions or add nodes while the manager steps.
#include <gtest/gtest.h>

#include "counted_node.h"
#include "platform/actions/action_manager.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/scheduler.h"
#include "support/headless_game.h"

namespace px {
namespace {

using testing::CountedNode;

class ActionSafety : public ::testing::Test {
  protected:
    testing::HeadlessGame game;
    // Initialised from game, so it must stay declared after it.
    Scene* scene = game.runScene();
    int destroyed = 0;
};

TEST_F(ActionSafety, CallBackRemovingItsOwnNodeFreesItAndStopsTheRest) {
    Node* piece = CountedNode::create(&destroyed);
    scene->addChild(piece);
    bool ranAfter = false;
    // The middle step removes the node that the sequence is running on, so the manager must
    // survive losing its target in mid-step and must not go on to the third step.
    piece->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                          CallFunc::create([&] { ranAfter = true; })}));
    // A second action and a scheduled call-back hang on the same node. Neither would end by
    // itself, so an empty manager shows that removal cleared more than the running sequence.
    piece->runAction(RepeatForever::create(MoveBy::create(0.2f, {1, 0})));
    piece->schedule(
        "tick", [](float) {}, 0.1f);
    game.stepFrames(6);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ranAfter);
    EXPECT_EQ(game.engine().actions().size(), 0u);
    game.stepFrames(20); // nothing dangles in the manager or the scheduler
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ActionSafety, CallBackMayStopOtherActionsAndAddNodesWithActions) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    Node* added = nullptr;
    // Lasts a full second, so it is still under way when the other node's call-back stops it.
    b->runAction(MoveBy::create(1, {100, 0}));
    a->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                                       b->stopAllActions();
                                       added = Node::create();
                                       scene->addChild(added);
                                       added->runAction(MoveBy::create(0.1f, {10, 0}));
                                   })}));
    game.stepFrames(6);
    ASSERT_NE(added, nullptr);
    // The position is recorded rather than compared with a fixed number: the test asks only that
    // it no longer changes.
    const float bStopped = b->getPositionX();
    EXPECT_EQ(added->getPositionX(), 0); // not stepped in the frame it was run
    // Six frames cover the 0.1 second of the new move, which must therefore have reached its full
    // 10.
    game.stepFrames(6);
    EXPECT_EQ(b->getPositionX(), bStopped);
    EXPECT_FLOAT_EQ(added->getPositionX(), 10);
}

TEST_F(ActionSafety, DestroyingANodeWithoutCleanupLeavesNothingBehind) {
    Node* piece = CountedNode::create(&destroyed);
    scene->addChild(piece);
    // Repeats without end, so it can leave the manager only because the node was destroyed.
    piece->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    piece->schedule(
        "tick", [](float) {}, 0);
    game.stepFrames(1); // out of the autorelease pool: the parent holds the only reference
    // Passing false skips the clean-up on removal. Dropping the last reference destroys the node
    // at once, and its destruction has to take the action and the schedule with it.
    piece->removeFromParentAndCleanup(false);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(game.engine().actions().size(), 0u);
    EXPECT_FALSE(game.engine().scheduler().isScheduled(piece, "tick"));
    game.stepFrames(3);
}

TEST_F(ActionSafety, ActionsOfANodeOutsideTheSceneWaitForItToEnter) {
    Node* later = Node::create();
    // The node has no parent yet, so this reference keeps it alive while frames pass.
    RefPtr<Node> keep(later);
    later->runAction(MoveBy::create(0.1f, {60, 0}));
    // Ten frames would be more than enough to finish the move, so a position of 0 shows that it
    // waited rather than ran slowly.
    game.stepFrames(10);
    EXPECT_EQ(later->getPositionX(), 0);
    scene->addChild(later);
    game.stepFrames(6);
    EXPECT_FLOAT_EQ(later->getPositionX(), 60);
    // Leaving without clean-up pauses them; coming back resumes them.
    later->runAction(MoveBy::create(0.1f, {60, 0}));
    // The second move is paused before its first step: the position stays at 60 while the node is
    // out, then reaches 60 + 60 = 120 after it returns.
    later->removeFromParentAndCleanup(false);
    game.stepFrames(10);
    EXPECT_FLOAT_EQ(later->getPositionX(), 60);
    scene->addChild(later);
    game.stepFrames(6);
    EXPECT_FLOAT_EQ(later->getPositionX(), 120);
}

} // namespace
} // namespace px
