// The frame loop: whole 1/60 s steps whatever the display's rate, one drawing a frame, a cap on long
// frames, the step hook, and nothing stepped or drawn in the background.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <thread>

#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/application.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/engine_thread.h"
#include "platform/app/frame_loop.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace px {
namespace {

// A headless backend whose frames last as long as the test says, and whose view counts its drawings.
class ClockBackend final : public HeadlessBackend {
  public:
    class CountingView final : public HeadlessView {
      public:
        explicit CountingView(int& presents) : HeadlessView({480, 800}, nullptr), presents_(presents) {}
        void present(const DrawList&, const Director&) override { ++presents_; }

      private:
        int& presents_;
    };

    std::deque<double> frames;
    int presents = 0;

    std::unique_ptr<RenderView> createView(const std::string&) override {
        return std::make_unique<CountingView>(presents);
    }
    double secondsSinceLastFrame() override {
        const double seconds = frames.front();
        frames.pop_front();
        return seconds;
    }
};

struct Loop {
    ClockBackend* backend;
    std::unique_ptr<Engine> engine;

    Loop() {
        auto owned = std::make_unique<ClockBackend>();
        backend = owned.get();
        EngineOptions options;
        options.contentRoot = POMELIX_CONTENT_DIR;
        options.backend = std::move(owned);
        engine = std::make_unique<Engine>(std::move(options));
        engine->director().setView(backend->createView("loop"));
        scene = Scene::create();
        engine->director().runWithScene(scene);
    }
    Scene* scene = nullptr; // held by the director
    // A sprite that turns all the time, so every step changes the picture.
    void spinner() {
        Sprite* sprite = Sprite::createWithTexture(Texture::create("dot", 1, 1, {255, 255, 255, 255}));
        sprite->setPosition(240, 400);
        sprite->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        scene->addChild(sprite);
    }
    // Runs one frame per entry, each lasting that many seconds.
    void frames(std::initializer_list<double> seconds) {
        for (double s : seconds) {
            backend->frames.push_back(s);
            engine->loop().runOneFrame();
        }
    }
};

TEST(FrameLoop, StepsTheGameAtSixtyASecondWhateverTheDisplaysRate) {
    struct Case {
        double fps;
        uint64_t stepsInTwoSeconds;
    };
    for (const Case c : {Case{30, 120}, Case{60, 120}, Case{144, 120}, Case{50, 120}}) {
        Loop loop;
        loop.spinner();
        const int displayFrames = int(2 * c.fps);
        int framesThatStepped = 0;
        for (int i = 0; i < displayFrames; ++i) {
            const uint64_t before = loop.engine->loop().steps();
            loop.frames({1 / c.fps});
            framesThatStepped += loop.engine->loop().steps() > before;
        }
        // Float sums may leave the last step a hair short of due.
        EXPECT_NEAR(double(loop.engine->loop().steps()), double(c.stepsInTwoSeconds), 1) << c.fps << " fps";
        EXPECT_EQ(loop.engine->director().getFrameCount(), loop.engine->loop().steps());
        // A display frame without a step has nothing new to show; the first is drawn whatever.
        EXPECT_GE(loop.backend->presents, framesThatStepped) << c.fps << " fps";
        EXPECT_LE(loop.backend->presents, framesThatStepped + 1) << c.fps << " fps";
    }
}

TEST(FrameLoop, ALongFrameCatchesUpAQuarterSecondAtMost) {
    Loop loop;
    loop.frames({5.0});
    EXPECT_EQ(loop.engine->loop().steps(), 15u);
}

TEST(FrameLoop, TheHookRunsBeforeEveryStepAndCanHoldTheRestBack) {
    Loop loop;
    std::vector<uint64_t> seen;
    loop.engine->loop().setStepHook([&] {
        seen.push_back(loop.engine->director().getFrameCount());
        return seen.size() < 4;
    });
    loop.frames({1.0 / 30, 1.0 / 30});
    EXPECT_EQ(seen, (std::vector<uint64_t>{0, 1, 2, 3})) << "a false answer holds the fourth step back";
    EXPECT_EQ(loop.engine->loop().steps(), 3u);
}

// Another thread (a phone host's UI thread) posting without pause while the loop steps: the work runs
// on the stepping thread, in posting order, before a step, and nothing posted is lost or run twice.
TEST(FrameLoop, WorkPostedFromAnotherThreadRunsOnTheSteppingThreadBeforeTheNextStep) {
    Loop loop;
    const std::thread::id stepping = std::this_thread::get_id();
    std::vector<int> ran;
    int wrongThread = 0;
    std::atomic<bool> posting{true};
    std::atomic<int> posted{0};
    std::thread host([&] {
        for (int n = 0; posting; ++n) {
            postToEngineThread([&, n] {
                wrongThread += std::this_thread::get_id() != stepping;
                ran.push_back(n);
            });
            posted = n + 1;
        }
    });
    // At least 200 frames, and on until the host thread has posted a good many times between them.
    for (int frame = 0; frame < 200 || posted < 10000; ++frame)
        loop.frames({1.0 / 60});
    posting = false;
    host.join();
    loop.frames({1.0 / 60});
    EXPECT_EQ(wrongThread, 0);
    ASSERT_EQ(int(ran.size()), posted.load());
    for (size_t i = 0; i < ran.size(); ++i)
        ASSERT_EQ(ran[i], int(i));

    postToEngineThread([&] { ran.push_back(-1); });
    loop.engine->loop().quit();
    loop.frames({1.0 / 60});
    EXPECT_EQ(ran.back(), posted - 1) << "nothing runs outside a step";
}

class AwayApp final : public Application {
  public:
    std::vector<std::string> calls;
    SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool start() override { return true; }
    void enterBackground() override {
        calls.push_back("background");
        director().stopAnimation();
    }
    void enterForeground() override {
        calls.push_back("foreground");
        director().startAnimation();
    }
};

TEST(FrameLoop, TheBackgroundStepsAndDrawsNothingAndItsTimeIsNotGameTime) {
    Loop loop;
    AwayApp app;
    ASSERT_TRUE(loop.engine->loop().start(app));
    loop.frames({1.0 / 60});
    loop.engine->loop().setInBackground(true);
    loop.engine->loop().setInBackground(true);
    loop.frames({1.0 / 60, 3.0});
    loop.engine->loop().setInBackground(false);
    loop.frames({1.0 / 60});
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(loop.engine->loop().steps(), 2u);
    EXPECT_EQ(loop.backend->presents, 2);
}

TEST(FrameLoop, AQuitStopsTheFrameBeforeItsSteps) {
    Loop loop;
    loop.engine->loop().quit();
    loop.frames({1.0 / 60});
    EXPECT_EQ(loop.engine->loop().steps(), 0u);
    EXPECT_EQ(loop.engine->loop().run(), 0);
}

TEST(FrameLoop, AnUnchangedPictureIsDrawnOnceUntilItChangesOrInputArrives) {
    Loop loop;
    Sprite* sprite = Sprite::createWithTexture(Texture::create("dot", 1, 1, {255, 255, 255, 255}));
    loop.scene->addChild(sprite);
    const auto presentsAfter = [&](int frames) {
        const int before = loop.backend->presents;
        for (int i = 0; i < frames; ++i)
            loop.frames({1.0 / 60});
        return loop.backend->presents - before;
    };
    EXPECT_EQ(presentsAfter(5), 1);
    loop.engine->events().touchBegan(0, {10, 10}); // heard by nobody, still answered with a frame
    EXPECT_EQ(presentsAfter(3), 1);
    sprite->setPosition(5, 0);
    EXPECT_EQ(presentsAfter(3), 1);
    sprite->setOpacity(200);
    EXPECT_EQ(presentsAfter(3), 1);
    loop.engine->loop().setInBackground(true);
    loop.engine->loop().setInBackground(false); // the surface may be gone
    EXPECT_EQ(presentsAfter(3), 1);
    EXPECT_EQ(loop.engine->director().getPresentedFrames(), 5u);
    EXPECT_EQ(loop.engine->loop().steps(), 17u) << "the game steps on, drawn or not";
}

// A backend with a clock of its own: waits move the clock on, and a touch can be planned for a moment
// inside a wait, which it then cuts short.
class SleepyBackend final : public HeadlessBackend {
  public:
    double now = 0;
    double lastFrame = 0;
    double touchAt = -1;
    bool touchDue = false;
    int paced = 0; // frame-paced waits: the loop spinning at the display's rate
    std::vector<double> sleeps;

    void pollEvents(FrameLoop&) override {
        if (!touchDue) return;
        touchDue = false;
        events().touchBegan(0, {10, 10});
    }
    double secondsSinceLastFrame() override {
        const double seconds = now - lastFrame;
        lastFrame = now;
        return seconds;
    }
    void waitForNextFrame(double interval) override {
        ++paced;
        now = std::max(now, lastFrame + interval);
    }
    void waitForEvent(double seconds) override {
        sleeps.push_back(seconds);
        if (touchAt > now && touchAt < now + seconds) {
            now = touchAt;
            touchDue = true;
            return;
        }
        now += seconds;
    }
};

TEST(FrameLoop, NothingMovingItSleepsTillTheNextTimerAndKeepsGameTimeWithTheClock) {
    auto owned = std::make_unique<SleepyBackend>();
    SleepyBackend& backend = *owned;
    backend.touchAt = 1.3;
    EngineOptions options;
    options.contentRoot = POMELIX_CONTENT_DIR;
    options.backend = std::move(owned);
    Engine engine(std::move(options));
    engine.director().setView(backend.createView("loop"));
    Scene* scene = Scene::create();
    engine.director().runWithScene(scene);

    std::vector<double> ticks, clockAtTicks, touches;
    scene->schedule(
        "tick",
        [&](float) {
            ticks.push_back(engine.director().getTotalTime());
            clockAtTicks.push_back(backend.now);
            if (ticks.size() == 3) engine.loop().quit();
        },
        1);
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*) {
        touches.push_back(engine.director().getTotalTime());
        return false;
    };
    engine.events().addEventListenerWithFixedPriority(listener, 1);

    engine.loop().run();
    ASSERT_EQ(ticks.size(), 3u);
    const double step = FrameLoop::kStepSeconds;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(ticks[i], double(i + 1), step * 1.01) << "tick " << i;
        EXPECT_NEAR(clockAtTicks[i], double(i + 1), 0.002) << "game time keeps pace with the clock";
    }
    // The time slept before the touch is stepped before the touch is handled, not after it.
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_NEAR(touches[0], 1.3, step * 1.01);
    EXPECT_LT(backend.paced, 20) << "it slept instead of spinning";
    EXPECT_GE(backend.sleeps.size(), 6u);
    for (double s : backend.sleeps)
        EXPECT_LE(s, FrameLoop::kMaxQuietWait);
    EXPECT_LT(engine.director().getPresentedFrames(), 10u);
}

} // namespace
} // namespace px
