// Touch and key delivery: drawing-order priority, swallowing, fixed priorities and changes from handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/event_dispatcher.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"

namespace px {
namespace {

// Sends touches and keys through the dispatcher and checks who hears them and in what order. Touch
// listeners made by listen() add a line per call to one shared list, which take() hands over and
// empties, so each check sees only what came since the last. A listener is bound to a node, whose
// place in the drawing order decides its turn, or to a fixed number, where negative ones go before
// the nodes and positive ones after. A handler that answers true to a touch's beginning claims it
// and hears its later phases.
class EventDispatch : public ::testing::Test {
  protected:
    // A listener that notes "<name> <phase>" for every call and claims touches when asked to.
    TouchListener* listen(const std::string& name, bool claim = true, bool swallow = false) {
        auto* listener = TouchListener::create();
        listener->setSwallowTouches(swallow);
        // Name and claim are copied, since the parameters are gone by the time a touch arrives.
        // The list is reached through this, so the fixture must outlive any delivery.
        listener->onTouchBegan = [=, this](Touch* t) {
            heard.push_back(name + " began " + std::to_string(t->id));
            return claim;
        };
        listener->onTouchMoved = [=, this](Touch* t) {
            heard.push_back(name + " moved " + std::to_string(t->id));
        };
        listener->onTouchEnded = [=, this](Touch* t) {
            heard.push_back(name + " ended " + std::to_string(t->id));
        };
        listener->onTouchCancelled = [=, this](Touch*) { heard.push_back(name + " cancelled"); };
        return listener;
    }
    Node* nodeOn(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    testing::HeadlessGame game;
    Scene* scene = game.runScene();
    EventDispatcher& events = game.engine().events();
    std::vector<std::string> heard;
};

TEST_F(EventDispatch, TheNodeDrawnOnTopIsAskedFirst) {
    Node* back = nodeOn(scene, 0);
    Node* front = nodeOn(scene, 5);
    Node* behindBack = nodeOn(back, -1); // drawn before its parent
    Node* overBack = nodeOn(back, 1);    // drawn after back, before front
    events.addEventListenerWithSceneGraphPriority(listen("back", false), back);
    events.addEventListenerWithSceneGraphPriority(listen("behind", false), behindBack);
    events.addEventListenerWithSceneGraphPriority(listen("front", false), front);
    events.addEventListenerWithSceneGraphPriority(listen("over", false), overBack);
    events.addEventListenerWithFixedPriority(listen("late", false), 1);
    events.addEventListenerWithFixedPriority(listen("early", false), -1);
    // The nodes are drawn as behind, back, over, front and asked in reverse. Nobody claims or
    // swallows, so all six listeners are asked, and the order they were added in plays no part.
    game.touchDown(0, {1, 1});
    EXPECT_EQ(take(), (std::vector<std::string>{"early began 0", "front began 0", "over began 0",
                                                "back began 0", "behind began 0", "late began 0"}));
}

TEST_F(EventDispatch, SwallowingStopsTheTouchBelowAndClaimersGetTheRest) {
    Node* low = nodeOn(scene, 0);
    Node* high = nodeOn(scene, 1);
    events.addEventListenerWithSceneGraphPriority(listen("low"), low);
    // Claiming and swallowing together keep low from being asked at all, so it hears neither the
    // move nor the end.
    auto* top = listen("high", true, true);
    events.addEventListenerWithSceneGraphPriority(top, high);
    game.touchDown(0, {0, 0});
    game.touchMove(0, {5, 5});
    game.touchUp(0, {5, 5});
    EXPECT_EQ(take(), (std::vector<std::string>{"high began 0", "high moved 0", "high ended 0"}));
    // The flag is changed on a registered listener and counts from the next touch. Now both claim
    // the same finger and both hear its end, high first.
    top->setSwallowTouches(false);
    game.tap({0, 0});
    EXPECT_EQ(take(),
              (std::vector<std::string>{"high began 0", "low began 0", "high ended 0", "low ended 0"}));
}

TEST_F(EventDispatch, EachFingerIsItsOwnTouch) {
    events.addEventListenerWithSceneGraphPriority(listen("a"), nodeOn(scene));
    // Both fingers are down at once, so lifting finger 1 must leave the claim on finger 2 in
    // place.
    game.touchDown(1, {0, 0});
    game.touchDown(2, {9, 9});
    game.touchUp(1, {0, 0});
    game.touchMove(2, {8, 8});
    game.touchMove(1, {0, 0}); // already lifted: nobody hears it
    game.touchUp(2, {8, 8});
    EXPECT_EQ(take(),
              (std::vector<std::string>{"a began 1", "a began 2", "a ended 1", "a moved 2", "a ended 2"}));
}

TEST_F(EventDispatch, HandlersMayRemoveAndAddListeners) {
    Node* node = nodeOn(scene);
    auto* second = listen("second");
    auto* first = TouchListener::create();
    // The handler goes on using its captures after removing its own listener, so that listener
    // must not be freed before the call returns. second is already in line for this same touch and
    // must be skipped all the same.
    first->onTouchBegan = [&](Touch*) {
        heard.push_back("first");
        events.removeEventListener(first); // itself
        events.removeEventListener(second);
        events.addEventListenerWithSceneGraphPriority(listen("added"), node);
        return false;
    };
    events.addEventListenerWithSceneGraphPriority(first, node);
    events.addEventListenerWithSceneGraphPriority(second, node);
    game.tap({0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"first"})); // the added one hears the next touch
    game.tap({0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"added began 0", "added ended 0"}));
}

TEST_F(EventDispatch, OnlyRunningNodesHearAndCleanedUpNodesLoseTheirListeners) {
    Node* outside = Node::create();
    // No parent holds this node, so the test needs a reference of its own while frames pass.
    RefPtr<Node> keep(outside);
    events.addEventListenerWithSceneGraphPriority(listen("outside"), outside);
    Node* inside = nodeOn(scene);
    auto* kept = listen("inside");
    // Taking the node out drops its listener too; this reference keeps the object alive so that
    // isRegistered() can still be asked.
    RefPtr<TouchListener> keepListener(kept);
    events.addEventListenerWithSceneGraphPriority(kept, inside);
    game.tap({0, 0});
    EXPECT_EQ(take(), (std::vector<std::string>{"inside began 0", "inside ended 0"}));
    inside->removeFromParent();
    EXPECT_FALSE(kept->isRegistered());
    EXPECT_EQ(events.listenerCount(), 1u); // the outside one, still waiting for its node to enter
}

TEST_F(EventDispatch, AClaimedTouchEndsWithCancelWhenAskedOrWhenTheFingerBeginsAgain) {
    events.addEventListenerWithSceneGraphPriority(listen("a"), nodeOn(scene));
    game.touchDown(0, {0, 0});
    events.touchCancelled(0, {0, 0});
    game.touchDown(0, {0, 0});
    game.touchDown(0, {0, 0}); // the earlier end was lost
    // The first claim ends through touchCancelled(). The second is still open when finger 0 comes
    // down again, so its claimer hears a cancel before the new beginning.
    EXPECT_EQ(take(), (std::vector<std::string>{"a began 0", "a cancelled", "a began 0", "a cancelled",
                                                "a began 0"}));
}

TEST_F(EventDispatch, KeysReachEveryKeyListener) {
    std::vector<int> keys;
    auto* onScene = KeyListener::create();
    onScene->onKeyReleased = [&](int code) { keys.push_back(code); };
    events.addEventListenerWithSceneGraphPriority(onScene, nodeOn(scene));
    auto* fixed = KeyListener::create();
    fixed->onKeyReleased = [&](int code) { keys.push_back(code * 10); };
    events.addEventListenerWithFixedPriority(fixed, 1);
    // Key handlers return nothing and so cannot claim: both hear the release, the node's listener
    // before the one fixed at 1. The factor of 10 tells them apart.
    game.keyRelease(kKeyBack);
    EXPECT_EQ(keys, (std::vector<int>{kKeyBack, kKeyBack * 10}));
}

} // namespace
} // namespace px
