// Reference counting and the autorelease pool across frames.
#include <gtest/gtest.h>

#include "counted_node.h"
#include "support/headless_game.h"

namespace px {
namespace {

using testing::CountedNode;

// A new object holds one reference, the pool's; a parent or a RefPtr adds a second.
TEST(Autorelease, UnclaimedObjectsDieAtTheEndOfTheFrameAndClaimedOnesLive) {
    testing::HeadlessGame game;
    Scene* scene = game.runScene();
    int destroyed = 0;
    Node* loose = CountedNode::create(&destroyed);
    Node* adopted = CountedNode::create(&destroyed);
    scene->addChild(adopted);
    RefPtr<Node> held(CountedNode::create(&destroyed));
    EXPECT_EQ(loose->referenceCount(), 1u);
    EXPECT_EQ(adopted->referenceCount(), 2u);
    // The end of the frame gives up the pool's references, so loose drops to 0 and the other two
    // to 1.
    game.stepFrames(1);
    EXPECT_EQ(destroyed, 1); // only the loose one
    EXPECT_EQ(adopted->referenceCount(), 1u);
    held.reset();
    EXPECT_EQ(destroyed, 2);
    adopted->removeFromParent();
    EXPECT_EQ(destroyed, 3);
}

TEST(Autorelease, AFailedInitYieldsNothingAndLeaksNothing) {
    testing::HeadlessGame game;
    int destroyed = 0;
    struct Refusing : CountedNode {
        // The base init has to run before the refusal, because it receives the counter that
        // records the destruction.
        bool init(int* counter) { return CountedNode::init(counter) && false; }
    };
    EXPECT_EQ(make<Refusing>(&destroyed), nullptr);
    // The refused object dies inside make, without waiting for a frame, and leaves no entry in the
    // pool.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
}

// A node that, when freed, hands the one reference it holds on another to the pool, as a scene's clean-up
// may: each drain must also free what the objects it frees hand over, however deep the chain.
struct HandingOn : CountedNode {
    static HandingOn* create(int* destroyed, Node* next) {
        HandingOn* node = make<HandingOn>(destroyed);
        node->next = next;
        next->retain();
        return node;
    }
    ~HandingOn() override { next->autorelease(); }
    Node* next = nullptr;
};

TEST(Autorelease, OneDrainFreesWhatTheFreedObjectsHandToThePool) {
    testing::HeadlessGame game;
    int destroyed = 0;
    Node* last = CountedNode::create(&destroyed);
    Node* middle = HandingOn::create(&destroyed, last);
    HandingOn::create(&destroyed, middle);
    // The pool's first references on last and middle go at once; the chain holds them until it is freed.
    AutoreleasePool::current().drain();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(AutoreleasePool::current().size(), 0u);
}

TEST(Autorelease, TheEngineFreesEverythingWhenItEnds) {
    // Declared outside the block because nodes still write to it while the engine is torn down.
    int destroyed = 0;
    {
        testing::HeadlessGame game;
        Scene* scene = game.runScene();
        scene->addChild(CountedNode::create(&destroyed));
        CountedNode::create(&destroyed); // never claimed, never stepped
    }
    EXPECT_EQ(destroyed, 2);
}

} // namespace
} // namespace px
