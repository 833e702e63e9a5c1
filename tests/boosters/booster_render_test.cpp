// Draws a booster preview with its award markers, and a bonus ring trail, into PNG files for looking at
// (POMELIX_SHOTS_DIR, else the working folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "booster_board.h"
#include "platform/app/render_view.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_screenshot.h"

namespace {

class BoosterRenderTest : public BoosterBoardTest {
  protected:
    void shoot(const std::string& name) {
        const char* folder = std::getenv("POMELIX_SHOTS_DIR");
        const std::string png = (std::filesystem::path(folder ? folder : ".") / name).string();
        px::Director& director = px::director();
        ASSERT_TRUE(director.getView()->screenshot(director.buildDrawList(), director, png));
        EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
    }
};

TEST_F(BoosterRenderTest, PreviewAndBonusRingsDrawToPng) {
    game.backend().setScreenshotHook(px::writeScreenshotPng);
    play();
    lay({"BCBCBCBC", "CBCBCBCB", "BCBCBCBC", "CBCBCBCB", "AAAAAAAA", "AAAACBCB", "BCBCBCBC", "CBCBCBCB",
         "BCBCBCBC"});
    arm({0, 4}, DaoJuHeng);
    arm({2, 4}, DaoJuZhouWei);
    arm({5, 3}, DaoJuShu); // met by the row sweep: fires down its column
    arm({3, 6}, DaoJuShu);
    const std::vector<Cell> path = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {3, 3}, {2, 3}, {1, 3}, {0, 3}};
    drag(path);
    ASSERT_EQ(board->selFruits.size(), path.size());
    ASSERT_FALSE(board->djMarks.empty());
    ASSERT_EQ(board->yuanSuFruits.size(), 1u);
    game.advance(0.5f);
    shoot("boosters_preview.png");

    lift(path.back());
    finishClears();
    board->levelOver = true;
    board->movesLeft = 3;
    board->RunWinBonus();
    game.advance(0.2f);
    shoot("boosters_bonus_rings.png");
}

} // namespace
