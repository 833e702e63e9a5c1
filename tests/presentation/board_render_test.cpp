// Draws boards through the software renderer into PNG files for looking at, at the design size and on a
// tall 1080 x 1920 phone; at rest at the design size each must match its reference picture in golden/.
#include <tuple>

#include "board/board_scene_fixture.h"
#include "support/golden_image.h"
#include "support/screenshot_file.h"

namespace {

using RenderCase = std::tuple<int, px::Size>;

class BoardRender : public BoardSceneTest, public ::testing::WithParamInterface<RenderCase> {
  protected:
    BoardRender() : BoardSceneTest(std::get<1>(GetParam())) {}

    void shoot(const std::string& name) {
        const px::Size frame = std::get<1>(GetParam());
        px::testing::shootScreen(name + "_" + std::to_string(int(frame.width)) + "x" +
                                 std::to_string(int(frame.height)) + ".png");
    }
};

TEST_P(BoardRender, IntroAndBoardAtRestDrawToPng) {
    const int level = std::get<0>(GetParam());
    ASSERT_TRUE(startLevel(level));
    game.advance(0.5f); // board in place, goals panel shaking in the middle
    shoot("board_level" + std::to_string(level) + "_intro");
    game.advance(kIntroSeconds);
    shoot("board_level" + std::to_string(level));
    if (std::get<1>(GetParam()) == kDesignSize) {
        const std::string fault = golden::compareScreen("board_level" + std::to_string(level));
        EXPECT_TRUE(fault.empty()) << fault;
    }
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
