// Every screen and dialog drawn by the software renderer at a phone's design size and a tall 1080 x 1920
// frame, into PNG files for looking at (POMELIX_SHOTS_DIR, else the build folder's shots/).
#include <gtest/gtest.h>

#include "launch/load_scene.h"
#include "launch/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/storage/settings_store.h"
#include "screen_test.h"
#include "screens/level_scene.h"
#include "screens/menu_scene.h"
#include "screens/pause_layer.h"
#include "screens/play_video_layer.h"

namespace {

class Screenshots : public ScreenTest, public testing::WithParamInterface<px::Size> {
  protected:
    Screenshots() : ScreenTest(GetParam()) {}
};

} // namespace

TEST_P(Screenshots, LoadingMenuAndLevelSelect) {
    show<LoadScene>(LoadScene::createScene(LoadScene::kLevelMode));
    game.advance(0.6f);
    shoot("loading");

    host->setAnswer("hasMore", 1);
    show<MenuScene>(MenuScene::createScene());
    game.advance(1.5f);
    shoot("menu");

    for (int level = 1; level <= 7; ++level)
        px::settings().setInteger(saved::bestStarsKey(level), level % 4);
    px::settings().setInteger(saved::bestStarsKey(8), 0);
    show<LevelScene>(LevelScene::createScene());
    game.advance(1.5f);
    shoot("levels");
}

TEST_P(Screenshots, PauseWithAndWithoutAnAd) {
    for (int hasNative : {0, 1}) {
        host->setAnswer("hasNative", hasNative);
        GameScene* board = startBoard(12);
        board->menuPauseCallback(nullptr);
        game.advance(1.0f);
        shoot(hasNative ? "pause_ad" : "pause");
        tapOn(child(find<PauseLayer>(), "btResume")); // the open dialog paused the engine
    }
}

TEST_P(Screenshots, WinGameOverAndTheVideoOffer) {
    for (int hasNative : {0, 1}) {
        host->setAnswer("hasNative", hasNative);
        GameScene* board = startBoard(12);
        board->score = 2480;
        board->stars = 2;
        board->DoGameWin();
        game.advance(1.2f);
        shoot(hasNative ? "win_ad" : "win");
    }

    GameScene* board = startBoard(12);
    board->score = 730;
    board->movesLeft = 0;
    board->DoGameOver();
    game.advance(1.0f);
    shoot("gameover");

    px::settings().setInteger(saved::kOverCountVideo, 2);
    host->setAnswer("hasVideo", 1);
    board = startBoard(12);
    board->movesLeft = 0;
    board->DoGameOver();
    game.advance(3.0f);
    ASSERT_NE(find<PlayVideoLayer>(), nullptr);
    shoot("video");
}

INSTANTIATE_TEST_SUITE_P(Frames, Screenshots, testing::Values(px::Size{480, 800}, px::Size{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });
