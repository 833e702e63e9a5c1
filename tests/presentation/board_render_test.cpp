// Draws boards at rest through the software renderer into PNG files beside the test, for looking at.
#include <filesystem>

#include "board/board_scene_fixture.h"
#include "platform/app/render_view.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_screenshot.h"

namespace {

class BoardRender : public BoardSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoardRender, LevelAtRestDrawsToPng) {
    game.backend().setScreenshotHook(px::writeScreenshotPng);
    const int level = GetParam();
    ASSERT_TRUE(startLevel(level));
    game.advance(0.5f); // board in place, goals panel shaking in the middle
    const std::string during = "board_level" + std::to_string(level) + "_intro.png";
    px::Director& director = px::director();
    ASSERT_TRUE(director.getView()->screenshot(director.buildDrawList(), director, during));
    game.advance(kIntroSeconds);
    const std::string atRest = "board_level" + std::to_string(level) + ".png";
    ASSERT_TRUE(director.getView()->screenshot(director.buildDrawList(), director, atRest));
    EXPECT_GT(std::filesystem::file_size(atRest), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardRender, ::testing::Values(1, 20, 49, 165));

} // namespace
