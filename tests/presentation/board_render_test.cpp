// Draws boards through the software renderer into PNG files for looking at (POMELIX_SHOTS_DIR, else the
// working folder), at the design size and on a tall 1080 x 1920 phone.
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "board/board_scene_fixture.h"
#include "platform/sdl/sdl_screenshot.h"

namespace {

using RenderCase = std::tuple<int, px::Size>;

class BoardRender : public BoardSceneTest, public ::testing::WithParamInterface<RenderCase> {
  protected:
    BoardRender() : BoardSceneTest(std::get<1>(GetParam())) {}

    void shoot(const std::string& name) {
        const char* folder = std::getenv("POMELIX_SHOTS_DIR");
        const px::Size frame = std::get<1>(GetParam());
        const std::filesystem::path png =
            std::filesystem::path(folder ? folder : ".") / (name + "_" + std::to_string(int(frame.width)) +
                                                            "x" + std::to_string(int(frame.height)) + ".png");
        px::Director& director = px::director();
        ASSERT_TRUE(px::writeScreenshotPng(director.buildDrawList(), director, png.string()));
        EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
    }
};

TEST_P(BoardRender, IntroAndBoardAtRestDrawToPng) {
    const int level = std::get<0>(GetParam());
    ASSERT_TRUE(startLevel(level));
    game.advance(0.5f); // board in place, goals panel shaking in the middle
    shoot("board_level" + std::to_string(level) + "_intro");
    game.advance(kIntroSeconds);
    shoot("board_level" + std::to_string(level));
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardRender,
                         ::testing::Combine(::testing::Values(1, 5, 20, 49, 165),
                                            ::testing::Values(px::Size{480, 800}, px::Size{1080, 1920})),
                         [](const auto& info) {
                             const px::Size frame = std::get<1>(info.param);
                             return "level" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(int(frame.width)) + "x" +
                                    std::to_string(int(frame.height));
                         });

} // namespace
