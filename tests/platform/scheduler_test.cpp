// Timed call-backs on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/director.h"
#include "platform/app/scheduler.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"

namespace px {
namespace {

// Members are initialised in the order they are declared, and each one uses those above it: the
// scene needs the game, and the node needs the scene. Keep that order when adding members.
class SchedulerTest : public ::testing::Test {
  protected:
    // Number of the frame being stepped, counted from 1. The director's count rises only after the
    // call-backs have run, hence the + 1.
    uint64_t frame() const { return director.getFrameCount() + 1 - start; }

    testing::HeadlessGame game;
    Scene* scene = game.runScene();
    Director& director = game.engine().director();
    Node* node = [this] {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }();
    const uint64_t start = director.getFrameCount();
    std::vector<uint64_t> fired;
};

// A frame lasts 1/60 second, so 0.2 seconds are 12 frames. The call-back's dt is the time since it
// last fired, not the length of one frame.
TEST_F(SchedulerTest, IntervalsFireOnExactFrames) {
    node->schedule(
        "tick",
        [&](float dt) {
            fired.push_back(frame());
            EXPECT_NEAR(dt, 0.2f, 1e-4);
        },
        0.2f);
    game.stepFrames(48);
    EXPECT_EQ(fired, (std::vector<uint64_t>{12, 24, 36, 48}));
    node->schedule("every", [&](float) { fired.push_back(0); }); // interval 0: every frame
    fired.clear();
    // These are frames 49 and 50; "tick" is not due before 60, so only "every" adds entries.
    game.stepFrames(2);
    EXPECT_EQ(fired, (std::vector<uint64_t>{0, 0}));
}

TEST_F(SchedulerTest, CallBacksMayUnscheduleThemselvesAndScheduleOthers) {
    node->schedule(
        "once",
        [&](float) {
            fired.push_back(frame());
            node->unschedule("once");
            // Adding 100 tells the entries of "next" from those of "once", which fires at frame 6.
            node->schedule(
                "next", [&](float) { fired.push_back(100 + frame()); }, 0);
        },
        0.1f);
    game.stepFrames(8);
    // "next" starts in the update after the one that made it.
    EXPECT_EQ(fired, (std::vector<uint64_t>{6, 107, 108}));
    EXPECT_FALSE(node->isScheduled("once"));
    EXPECT_TRUE(node->isScheduled("next"));
}

TEST_F(SchedulerTest, PausedTargetsAndAPausedDirectorHoldTheirTimers) {
    node->schedule(
        "tick", [&](float) { fired.push_back(frame()); }, 0.1f);
    game.engine().scheduler().pauseTarget(node);
    game.stepFrames(10);
    game.engine().scheduler().resumeTarget(node);
    director.pause();
    bool pendingRan = false;
    game.engine().scheduler().performOnNextUpdate([&] { pendingRan = true; });
    game.stepFrames(10);
    EXPECT_TRUE(pendingRan); // engine work goes on while paused
    director.resume();
    game.stepFrames(6);
    // Frames 1 to 10 pass with the target paused and 11 to 20 with the director paused. Neither
    // adds to the timer, so its 6 frames end at 26.
    EXPECT_EQ(fired, (std::vector<uint64_t>{26}));
}

TEST_F(SchedulerTest, ASelfRemovingNodeIsKeptAliveThroughItsCallBack) {
    int calls = 0;
    node->schedule(
        "die",
        [&](float) {
            ++calls;
            // Removal cancels the timer at once, before the call-back returns, so frames 2 and 3
            // make no further call.
            node->removeFromParent();
            EXPECT_FALSE(node->isScheduled("die"));
        },
        0);
    game.stepFrames(3);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace px
