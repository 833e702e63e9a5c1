// The frame loop: whole 1/60 s steps whatever the display's rate, one drawing a frame, a cap on long
// frames, the step hook, and nothing stepped or drawn in the background.
#include <gtest/gtest.h>

#include <deque>

#include "platform/app/application.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene/scene.h"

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
        engine->director().runWithScene(Scene::create());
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
        const int displayFrames = int(2 * c.fps);
        for (int i = 0; i < displayFrames; ++i)
            loop.frames({1 / c.fps});
        // Float sums may leave the last step a hair short of due.
        EXPECT_NEAR(double(loop.engine->loop().steps()), double(c.stepsInTwoSeconds), 1) << c.fps << " fps";
        EXPECT_EQ(loop.engine->director().getFrameCount(), loop.engine->loop().steps());
        EXPECT_EQ(loop.backend->presents, displayFrames) << "one drawing per display frame";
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

} // namespace
} // namespace px
