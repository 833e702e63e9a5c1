// The frame loop: pause, scene replacement and the show-all mapping of pixels to the design area.
#include <gtest/gtest.h>

#include "counted_node.h"
#include "platform/actions/action_manager.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/director.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "support/headless_game.h"

namespace px {
namespace {

using testing::CountedNode;
using testing::CountedScene;

// Drives the director through a headless game and checks what stands still in a pause, when a
// replaced scene goes, how pixels map to the 480 x 800 design area and which quads reach the draw
// list. Each test builds a game of its own, the mapping test one for each frame size, so no state
// carries over. Pausing and stopping act on the frames stepped afterwards, and a new scene takes
// over only when the next frame is stepped.
TEST(Director, PauseHoldsActionsAndTimersButNotTouches) {
    testing::HeadlessGame game;
    Scene* scene = game.runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(0.1f, {60, 0}));
    int ticks = 0, touches = 0;
    // An interval of 0 asks for a call in each stepped frame, hence 6 ticks for the 6 frames after
    // resume().
    node->schedule(
        "tick", [&](float) { ++ticks; }, 0);
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*) { return ++touches, true; };
    game.engine().events().addEventListenerWithSceneGraphPriority(listener, node);

    game.engine().director().pause();
    game.stepFrames(10);
    game.tap({0, 0});
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(touches, 1);
    // Ten stepped frames and one more for the tap make 11.
    EXPECT_NEAR(game.engine().director().getTotalTime(), 11.0 / 60, 1e-6); // paused frames count too

    game.engine().director().resume();
    // The move still needs its full 6 frames, as neither it nor the timer makes up for the paused
    // time.
    game.stepFrames(6);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(ticks, 6);
}

TEST(Director, AReplacedSceneLeavesNextFrameAndIsFreedAtItsEnd) {
    testing::HeadlessGame game;
    int scenesFreed = 0, nodesFreed = 0;
    auto* first = CountedScene::create(&scenesFreed);
    Node* child = CountedNode::create(&nodesFreed);
    first->addChild(child);
    child->runAction(MoveBy::create(1, {100, 0}));
    game.runScene(first);
    EXPECT_TRUE(child->isRunning());

    auto* second = Scene::create();
    Director& director = game.engine().director();
    director.replaceScene(second);
    EXPECT_EQ(director.getRunningScene(), first); // until the next frame starts
    // After this step first and child point to freed objects, so only the counters can tell what
    // became of them. The child's one-second move goes with it, long before its end.
    game.stepFrames(1);
    EXPECT_EQ(director.getRunningScene(), second);
    EXPECT_EQ(scenesFreed, 1);
    EXPECT_EQ(nodesFreed, 1);
    EXPECT_EQ(game.engine().actions().size(), 0u);
}

TEST(Director, AStoppedLoopStepsNothing) {
    testing::HeadlessGame game;
    Director& director = game.engine().director();
    director.stopAnimation();
    // These five steps are lost, not saved up: after the restart one step brings the count to 1.
    game.stepFrames(5);
    EXPECT_EQ(director.getFrameCount(), 0u);
    director.startAnimation();
    game.stepFrames(1);
    EXPECT_EQ(director.getFrameCount(), 1u);
}

TEST(Director, ShowAllFitsTheDesignAreaInsideTheFrame) {
    struct Case {
        Size frame;
        float scale;
        Rect viewport;
        Vec2 pixel, world;
    };
    // The scale is the smaller of width / 480 and height / 800. For 1080 x 1920 that is min(2.25,
    // 2.4), so the picture is 1800 high and 60 stay free above and below. Pixel y runs down and
    // world y up, so pixel (540, 60) is the top centre, (240, 800).
    const Case cases[] = {
        {{480, 800}, 1, {{0, 0}, {480, 800}}, {0, 0}, {0, 800}},
        {{1080, 1920}, 2.25f, {{0, 60}, {1080, 1800}}, {540, 60}, {240, 800}}, // taller: bands top and bottom
        {{1200, 1000}, 1.25f, {{300, 0}, {600, 1000}}, {300, 1000}, {0, 0}},   // wider: bands left and right
    };
    for (const Case& c : cases) {
        testing::HeadlessGame game(c.frame);
        const Director& director = game.engine().director();
        EXPECT_FLOAT_EQ(director.getContentScale(), c.scale);
        EXPECT_EQ(director.getViewportInPixels(), c.viewport);
        EXPECT_EQ(director.pixelToWorld(c.pixel), c.world);
        EXPECT_EQ(director.getVisibleSize(), (Size{480, 800}));
    }
}

TEST(Director, TheDrawListLeavesOutQuadsWhollyOffTheScreen) {
    testing::HeadlessGame game;
    Scene* scene = game.runScene();
    auto* texture = Texture::create("white", 4, 4, std::vector<uint8_t>(64, 255));
    // The quad reaches 30 to each side of its centre. At x = -20 a strip of 10 is still inside; at
    // x = 510 it spans 480 to 540 and only touches the edge, which does not count.
    const struct {
        Vec2 centre; // of a 60 x 60 sprite
        bool drawn;
    } cases[] = {
        {{240, 400}, true},   {{-20, 400}, true},   {{240, 820}, true},    // inside, across an edge
        {{-31, 400}, false},  {{510, 400}, false},  {{240, -30}, false},   // off, or only touching
        {{1200, 400}, false}, {{240, 2400}, false}, {{-700, -700}, false}, // pages away
    };
    for (const auto& c : cases) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setScale(15);
        sprite->setPosition(c.centre);
        scene->addChild(sprite);
        const DrawList& list = game.engine().director().buildDrawList();
        EXPECT_EQ(list.size(), c.drawn ? 1u : 0u) << c.centre.x << ", " << c.centre.y;
        // Without this a visible sprite would stay in the list and spoil the count of the cases
        // after it.
        scene->removeAllChildren();
    }
}

} // namespace
} // namespace px
