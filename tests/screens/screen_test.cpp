// The screens' test fixture.
#include "screen_test.h"

#include <algorithm>

#include "board/board_seed.h"
#include "host/my_class.h"
#include "launch/content_set.h"
#include "launch/design_size.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/render_view.h"
#include "platform/headless/headless_backend.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/storage/settings_store.h"
#include "support/golden_image.h"
#include "support/screenshot_file.h"

namespace {
// The board's intro: the goals panel comes and goes in 2 s.
constexpr float kIntroSeconds = 2.1f;
} // namespace

// The order matters: the host is in place before anything can call it, and the design resolution
// and content set are settled before the sheets load.
ScreenTest::ScreenTest(px::Size frame, bool withSheets) : game(frame) {
    // The raw pointer is taken before the move, which empties the unique_ptr; it stays usable for
    // as long as the engine keeps this host.
    auto recording = std::make_unique<RecordingHost>();
    host = recording.get();
    game.engine().setHost(std::move(recording));
    // Laid out as the start-up handler lays out the design for this frame.
    px::director().setDesignResolution(launch::fitDesignToFrame(frame), px::FitPolicy::ShowAll);
    launch::useContentSetForFrame();
    if (withSheets)
        for (const char* sheet : {"menu.plist", "dlg.plist", "ui.plist", "effect.plist", "sprite.plist"})
            px::frames().addSpriteFramesWithFile(sheet);
    game.takeLog();
}

// The flag is static and outlives the fixture, so a test that ends with a dialog open would hand a
// paused board to the next one.
ScreenTest::~ScreenTest() {
    GameScene::blPause = false;
}

px::Scene* ScreenTest::runningScene() const {
    return px::director().getRunningScene();
}

px::Node* ScreenTest::screen() const {
    px::Scene* scene = runningScene();
    return scene && !scene->getChildren().empty() ? scene->getChildren().front().get() : nullptr;
}

// The level and the seed must be set before the scene is created, since the board is built from
// them. The sounds and host calls of the intro are then dropped, so a test sees only what it
// causes itself.
GameScene* ScreenTest::startBoard(int level) {
    saved::setCurrentLevel(level);
    board_seed::fixFirst(game.engine(), 1);
    GameScene* board = show<GameScene>(GameScene::createScene());
    game.advance(kIntroSeconds);
    game.takeSounds();
    host->takeCalls();
    return board;
}

// The root is tested before its children, and each child's subtree is finished before the next
// child, so the first match in tree order wins.
px::Node* ScreenTest::findIn(px::Node* root, bool (*matches)(const px::Node*)) {
    if (!root) return nullptr;
    if (matches(root)) return root;
    for (const auto& c : root->getChildren())
        if (px::Node* found = findIn(c.get(), matches)) return found;
    return nullptr;
}

// A null root is passed through as null, so tapOn(child(find<T>(), name)) ends in a failed
// assertion when the screen is missing.
px::Node* ScreenTest::child(px::Node* root, const std::string& name) {
    return root ? root->findChild(name) : nullptr;
}

px::Vec2 ScreenTest::centreOf(const px::Node* node) {
    const px::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The assertion leaves only this helper; the calling test is marked as failed but runs on.
void ScreenTest::tapOn(const px::Node* node) {
    ASSERT_NE(node, nullptr);
    game.tap(centreOf(node));
}

// With four steps from x = 0 to x = 100 the moves land on 25, 50, 75 and 100. The casts keep i /
// steps from being an integer division, which would give 0 until the last step.
void ScreenTest::swipe(px::Vec2 from, px::Vec2 to, int steps) {
    game.touchDown(0, from);
    for (int i = 1; i <= steps; ++i)
        game.touchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    game.touchUp(0, to);
}

// Matches the whole text, arguments included, among the calls made since the last takeCalls.
bool ScreenTest::called(const std::string& call) const {
    const auto& calls = host->calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

int ScreenTest::stored(const std::string& key, int absent) const {
    return px::settings().getInteger(key, absent);
}

void ScreenTest::shoot(const std::string& name, bool reference) {
    const px::Size frame = px::director().getFrameSize();
    px::testing::shootScreen("screens_" + name + "_" + std::to_string(int(frame.width)) + "x" +
                             std::to_string(int(frame.height)) + ".png");
    // At other frame sizes `reference` is ignored without a failure, so a test run over many
    // frames can pass it every time.
    if (reference && frame == kDesignSize) {
        const std::string fault = golden::compareScreen(name);
        EXPECT_TRUE(fault.empty()) << fault;
    }
}
