// The start-up handler: its order (host first, settings, log line), the design size it sets, the first
// scene, and the background handlers that only stop and start the frame loop.
#include <gtest/gtest.h>

#include <memory>

#include "launch/pomelix_app.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/host/static_methods.h"
#include "platform/storage/settings_store.h"

namespace {

// Answers nothing, and notes how many settings had been written when each method was called.
class OrderHost final : public px::StaticMethods {
  public:
    // The list belongs to the caller and must outlive the host.
    std::vector<std::pair<std::string, size_t>>& calls;
    explicit OrderHost(std::vector<std::pair<std::string, size_t>>& into) : calls(into) {}
    std::optional<int> call(const std::string&, const std::string& method, const std::string&,
                            const std::vector<px::HostArg>&) override {
        // The store of the running engine is asked at the moment of the call, so a count of 0
        // proves the method ran before the first setting was written.
        calls.emplace_back(method, px::settings().writes().size());
        return 0;
    }
};

// Gives the start-up handler a backend that cannot produce a view, to reach its failure path.
class ViewlessBackend final : public px::HeadlessBackend {
  public:
    std::unique_ptr<px::RenderView> createView(const std::string&) override { return nullptr; }
};

// One start of the app on a fresh engine. Member order matters: members are destroyed in reverse,
// so the app goes first, then the engine with its host, and last the call list that host refers
// to.
struct Started {
    std::vector<std::pair<std::string, size_t>> hostCalls;
    std::unique_ptr<px::Engine> engine;
    PomelixApp app;
    bool result = false;

    // The frame size is used just for the default headless backend; a backend passed in replaces
    // it and the size is ignored.
    explicit Started(px::Size frame, std::unique_ptr<px::Backend> backend = nullptr) {
        px::EngineOptions options;
        options.contentRoot = POMELIX_CONTENT_DIR;
        options.backend = backend ? std::move(backend) : std::make_unique<px::HeadlessBackend>(frame);
        options.host = std::make_unique<OrderHost>(hostCalls);
        engine = std::make_unique<px::Engine>(std::move(options));
        // Drops the lines logged while the engine was built, so what a test takes later comes from
        // the start itself.
        px::takeLogLines();
        result = app.start();
    }
    const std::vector<px::SettingsWrite>& writes() { return engine->settings().writes(); }
};

TEST(PomelixAppStart, AsksTheHostFirstThenWritesItsSettingsAndLogsTheVisibleSize) {
    Started started({1080, 1920});
    ASSERT_TRUE(started.result);
    ASSERT_FALSE(started.hostCalls.empty());
    // The 0 is the number of settings writes seen by the host, so a start that saved anything
    // before this call would fail here.
    EXPECT_EQ(started.hostCalls.front(), (std::pair<std::string, size_t>{"on_FullScreen", 0}));
    // The whole write list is compared, which fixes the order and also fails on an additional
    // write.
    EXPECT_EQ(started.writes(),
              (std::vector<px::SettingsWrite>{{"PomelixJinDuTiao", 1}, {"PomelixScreenScale", 0}}));
    const auto lines = px::takeLogLines();
    // The logged numbers are the frame's pixels, not the design units the director reports further
    // down.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "width:1080.000000  height:1920.000000"), lines.end());

    px::Director& director = px::director();
    ASSERT_NE(director.getView(), nullptr) << "the view is made when the engine has none";
    EXPECT_NEAR(director.getVisibleSize().width, 480, 1e-3);
    // The frame is taller than 3:5, so the width stays 480 and the height becomes 480 * 1920 /
    // 1080 = 853.333.
    EXPECT_NEAR(director.getVisibleSize().height, 853.333, 1e-2);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_FLOAT_EQ(director.getAnimationInterval(), 1.0f / 60);
    // The first scene is looked for after one frame has been stepped.
    px::engine().loop().runOneFrame();
    EXPECT_NE(director.getRunningScene(), nullptr);
}

TEST(PomelixAppStart, OnlyAScreenOfExactly240By320IsSmall) {
    // The swapped and the one-pixel-taller frames show that both dimensions must match, in this
    // orientation.
    for (const auto& [frame, small] : std::vector<std::pair<px::Size, int>>{
             {{240, 320}, 1}, {{480, 800}, 0}, {{320, 240}, 0}, {{240, 321}, 0}}) {
        Started started(frame);
        // The default of -1 is neither answer, so a key that was never written fails the check.
        EXPECT_EQ(started.engine->settings().getInteger("PomelixScreenScale", -1), small)
            << frame.width << "x" << frame.height;
    }
}

// The inner block destroys the first engine before the second start builds its own.
TEST(PomelixAppStart, KeepsAViewTheHostAlreadyMadeAndFailsWithoutAny) {
    {
        px::EngineOptions options;
        options.contentRoot = POMELIX_CONTENT_DIR;
        options.backend = std::make_unique<px::HeadlessBackend>(px::Size{1200, 1600});
        px::Engine engine(std::move(options));
        // Puts a view in place before the start, as a host with its own surface would. Comparing
        // the pointers afterwards shows that the start did not replace it.
        engine.director().setView(engine.backend().createView("host surface"));
        const px::RenderView* hostView = engine.director().getView();
        PomelixApp app;
        EXPECT_TRUE(app.start());
        EXPECT_EQ(engine.director().getView(), hostView);
        // 1200x1600 is wider than 3:5, so the height stays 800 and the width becomes 800 * 1200 /
        // 1600 = 600.
        EXPECT_EQ(engine.director().getVisibleSize(), (px::Size{600, 800}));
    }
    Started viewless({480, 800}, std::make_unique<ViewlessBackend>());
    EXPECT_FALSE(viewless.result) << "with nothing to draw on the start must not report success";
}

TEST(PomelixAppLifecycle, BackgroundOnlyStopsTheFrameLoopAndForegroundRestartsIt) {
    Started started({480, 800});
    px::Director& director = px::director();
    // Runs a frame first so that a scene is in place; the scene, write and call counts noted next
    // are what the round trip through the background must leave unchanged.
    px::engine().loop().runOneFrame();
    px::Scene* scene = director.getRunningScene();
    const size_t writes = started.writes().size();
    const size_t calls = started.hostCalls.size();

    started.app.enterBackground();
    EXPECT_FALSE(director.isAnimating());
    const auto frames = director.getFrameCount();
    // The loop is still driven here while stopped, since the platform may go on calling it; the
    // director's frame count must not move.
    px::engine().loop().runOneFrame();
    EXPECT_EQ(director.getFrameCount(), frames) << "a stopped loop steps nothing";
    started.app.enterForeground();
    EXPECT_TRUE(director.isAnimating());
    px::engine().loop().runOneFrame();
    EXPECT_EQ(director.getFrameCount(), frames + 1);

    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_EQ(started.writes().size(), writes);
    EXPECT_EQ(started.hostCalls.size(), calls);
    // Nothing may have started playing either, neither at the start nor on the return to the
    // foreground.
    EXPECT_TRUE(started.engine->sound().takeStarted().empty());
}

} // namespace
