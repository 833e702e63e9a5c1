// Frame-exact timing of actions on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/actions/animate.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/ease_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "support/headless_game.h"

namespace px {
namespace {

// Runs actions on a node in a headless game and checks on which frame they end and what values
// they leave. Members are built in declaration order: the game, its scene, a node hung under that
// scene, and last the frame count from which call-backs number their frames. A test starts an
// action, steps the virtual clock by sixtieths of a second, then reads the node or the frames
// noted by call-backs.
class ActionTiming : public ::testing::Test {
  protected:
    // Steps until `done` holds; returns the frame it first held on (counted from the action's run), or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 200) {
        // The step comes before the check, so a condition that already holds is still reported as
        // frame 1, not 0.
        for (int frame = 1; frame <= limit; ++frame) {
            game.stepFrames(1);
            if (done()) return frame;
        }
        return -1;
    }
    // A call-back that notes the frame it runs in, counted from the end of the fixture's set-up.
    CallFunc* noteFrame(std::vector<uint64_t>& frames) {
        // While a call-back runs, getFrameCount() holds only the finished frames, hence the + 1:
        // in the third frame it reads start + 2 and 3 is noted. The vector is held by reference
        // and must outlive the action.
        return CallFunc::create(
            [&frames, this] { frames.push_back(game.engine().director().getFrameCount() + 1 - start); });
    }

    testing::HeadlessGame game;
    Scene* scene = game.runScene();
    Node* node = [this] {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }();
    const uint64_t start = game.engine().director().getFrameCount();
};

TEST_F(ActionTiming, IntervalActionsFinishOnTheFrameTheirDurationIsReached) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        int frames;
    };
    // A duration takes sixty frames a second: 0.1 s is 6, 1.2 s is 72. Sequence parts add up, a
    // spawn lasts as long as its longest part (0.3 s, 18 frames), and a zero duration still needs
    // one step.
    const std::vector<Case> cases = {
        {"0.1 s move",
         [] {
             return MoveBy::create(0.1f, {60, 0});
         },
         6},
        {"0.5 s delay", [] { return DelayTime::create(0.5f); }, 30},
        {"1.2 s fade", [] { return FadeTo::create(1.2f, 0); }, 72},
        {"0.05 + 0.05 sequence",
         [] {
             return Sequence::create({MoveBy::create(0.05f, {}), MoveBy::create(0.05f, {})});
         },
         6},
        {"spawn of 0.1 and 0.3",
         [] {
             return Spawn::create({MoveBy::create(0.1f, {}), DelayTime::create(0.3f)});
         },
         18},
        {"3 x 0.1 repeat", [] { return Repeat::create(DelayTime::create(0.1f), 3); }, 18},
        {"zero-length move",
         [] {
             return MoveTo::create(0, {5, 5});
         },
         1},
    };
    for (const auto& c : cases) {
        // All cases share one node, so each action must be gone before the next starts, or the
        // running count would not reach 0 on time.
        Action* action = node->runAction(c.make());
        RefPtr<Action> keep(action);
        EXPECT_EQ(framesUntil([&] { return node->getNumberOfRunningActions() == 0; }), c.frames) << c.name;
    }
}

TEST_F(ActionTiming, SequencePartsFireInTheFrameTheyAreReached) {
    std::vector<uint64_t> frames;
    // The delays end at 0.05, 0.15 and 0.5 s, which are frames 3, 9 and 30. Neighbouring
    // call-backs take no time, so both note frame 9 and the last delay loses nothing: 9 + 21 = 30.
    node->runAction(Sequence::create({DelayTime::create(0.05f), noteFrame(frames), DelayTime::create(0.1f),
                                      noteFrame(frames), noteFrame(frames), DelayTime::create(0.35f),
                                      noteFrame(frames)}));
    game.stepFrames(40);
    EXPECT_EQ(frames, (std::vector<uint64_t>{3, 9, 9, 30}));
}

TEST_F(ActionTiming, AnActionRunDuringAFrameFirstStepsInTheNextFrame) {
    std::vector<uint64_t> frames;
    // Run from a call-back in frame 6: its 0.1 s delay is stepped from frame 7 and ends on frame 12.
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] {
                              node->runAction(Sequence::create({DelayTime::create(0.1f), noteFrame(frames)}));
                          })}));
    game.stepFrames(20);
    EXPECT_EQ(frames, std::vector<uint64_t>{12});
}

TEST_F(ActionTiming, RepeatForeverKeepsRoundsExact) {
    std::vector<uint64_t> frames;
    // A round of 0.2 s is 12 frames. A single frame lost between rounds would add up, giving 12,
    // 25, 38 instead of 12, 24, 36.
    node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(0.2f), noteFrame(frames)})));
    game.stepFrames(61);
    EXPECT_EQ(frames, (std::vector<uint64_t>{12, 24, 36, 48, 60}));
}

TEST_F(ActionTiming, EndValuesAreExact) {
    node->setPosition(10, 10);
    node->setScale(2, 3);
    node->setRotation(350);
    // ScaleBy multiplies the scale it finds: 2 * 1.5 = 3 and 3 * 2 = 6. The others head for fixed
    // end values.
    node->runAction(Spawn::create({MoveTo::create(0.3f, {100, 200}), ScaleBy::create(0.3f, 1.5f, 2),
                                   RotateTo::create(0.3f, 10), FadeTo::create(0.3f, 51)}));
    game.stepFrames(9);
    // Half way: the rotation went forward through 0 (short way), not back through 180.
    EXPECT_NEAR(std::remainder(node->getRotation(), 360.0f), 0, 1e-3);
    game.stepFrames(9);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 200}));
    EXPECT_FLOAT_EQ(node->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node->getScaleY(), 6);
    // The short way from 350 adds 20 and would end on 370, yet the angle read back must be 10
    // itself.
    EXPECT_FLOAT_EQ(node->getRotation(), 10);
    EXPECT_EQ(node->getOpacity(), 51);
}

TEST_F(ActionTiming, JumpToHopsAndLands) {
    // Two hops in 12 frames make 6 frames a hop, so the first peaks at frame 3, where x has
    // covered 120 / 4 = 30.
    node->runAction(JumpTo::create(0.2f, {120, 0}, 40, 2));
    game.stepFrames(3); // a quarter: the top of the first hop
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    game.stepFrames(9);
    EXPECT_EQ(node->getPosition(), (Vec2{120, 0}));
}

TEST_F(ActionTiming, EasingCurvesFollowTheUsualFormulas) {
    node->runAction(EaseInOut::create(MoveTo::create(1, {100, 0}), 2));
    game.stepFrames(15); // t = 0.25: 0.5 * (0.5)^2
    EXPECT_NEAR(node->getPositionX(), 12.5f, 1e-2);
    game.stepFrames(30); // t = 0.75: 1 - 0.5 * (0.5)^2
    EXPECT_NEAR(node->getPositionX(), 87.5f, 1e-2);

    Node* spring = Node::create();
    scene->addChild(spring);
    // The sine's shift of 0.075 is a quarter of the period 0.3. At frame 6 the node stands near
    // 125, past its goal of 100, before it swings back.
    spring->runAction(EaseElasticOut::create(MoveTo::create(1, {100, 0}), 0.3f));
    game.stepFrames(6); // t = 0.1: 2^-1 * sin((0.1 - 0.075) * 2pi / 0.3) + 1
    EXPECT_NEAR(spring->getPositionX(), 100 * (0.5f * std::sin(0.025f * 2 * 3.14159265f / 0.3f) + 1), 1e-2);
    game.stepFrames(60);
    EXPECT_FLOAT_EQ(spring->getPositionX(), 100);
}

TEST_F(ActionTiming, AnimateShowsEachFrameForItsDelayAndRestoresTheOriginal) {
    RefPtr<Texture> sheet = Texture::create("sheet", 30, 10, std::vector<uint8_t>(30 * 10 * 4));
    RefPtr<Animation> animation = Animation::create();
    for (float x : {0, 10, 20})
        animation->addSpriteFrame(SpriteFrame::create(sheet.get(), {{x, 0}, {10, 10}}));
    animation->setDelayPerUnit(0.1f);
    animation->setRestoreOriginalFrame(true);
    auto* sprite = Sprite::createWithTexture(sheet.get());
    scene->addChild(sprite);
    SpriteFrame* original = sprite->getSpriteFrame();
    sprite->runAction(Animate::create(animation.get()));
    std::vector<SpriteFrame*> shown{sprite->getSpriteFrame()}; // frame 0 at once
    for (int step = 0; step < 3; ++step) {
        // A delay of 0.1 s is six steps: five must change nothing and the sixth brings the next
        // frame. In the last round the sixth step ends the animation and puts the original back.
        game.stepFrames(5);
        EXPECT_EQ(sprite->getSpriteFrame(), shown.back()) << "changed early, step " << step;
        game.stepFrames(1);
        shown.push_back(sprite->getSpriteFrame());
    }
    const auto& frames = animation->frames();
    EXPECT_EQ(shown,
              (std::vector<SpriteFrame*>{frames[0].get(), frames[1].get(), frames[2].get(), original}));
}

} // namespace
} // namespace px
