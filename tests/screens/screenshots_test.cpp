// Every screen and dialog drawn by the software renderer at 9:16, 3:5, 3:4 and 9:19.5 with each content
// set, and on a 240 x 320 phone, into PNG files for looking at (POMELIX_SHOTS_DIR, else the build's shots/);
// at the design size the level select and each dialog must also match their reference pictures in golden/.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "launch/load_scene.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/storage/settings_store.h"
#include "screen_test.h"
#include "screens/level_scene.h"
#include "screens/menu_scene.h"
#include "screens/pause_layer.h"
#include "screens/play_video_layer.h"

namespace {

// ScreenTest is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Screenshots : public ScreenTest, public testing::WithParamInterface<px::Size> {
  protected:
    // gtest sets the parameter before it constructs the fixture, so the engine starts with the
    // right frame size.
    Screenshots() : ScreenTest(GetParam()) {}
};

} // namespace

TEST_P(Screenshots, LoadingMenuAndLevelSelect) {
    show<LoadScene>(LoadScene::createScene(LoadScene::kLevelMode));
    game.advance(0.6f);
    shoot("loading");

    // Set before the menu is created, so the answer is ready whenever the menu asks for it.
    host->setAnswer("hasMore", 1);
    show<MenuScene>(MenuScene::createScene());
    game.advance(1.5f);
    shoot("menu");

    // The remainder gives levels 1 to 7 the stars 1, 2, 3, 0, 1, 2, 3, so the picture holds every
    // possible star count.
    for (int level = 1; level <= 7; ++level)
        px::settings().setInteger(saved::bestStarsKey(level), level % 4);
    px::settings().setInteger(saved::bestStarsKey(8), 0);
    show<LevelScene>(LevelScene::createScene());
    game.advance(1.5f);
    shoot("levels", true);
}

// A drag over the first three neighbouring pieces of one kind found, held before lifting.
TEST_P(Screenshots, BoardAtRestAndALinkBeingDrawn) {
    GameScene* board = startBoard(3);
    shoot("board");
    // cellCentre answers in the board layer's coordinates, while touches are given in world
    // coordinates.
    const auto worldOf = [&](const FruitMode* piece) {
        return board->boardLayer->convertToWorldSpace(board->cellCentre(piece->col, piece->row));
    };
    // Tries each cell as the start of a link, column by column, and draws the first link that
    // reaches three pieces.
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            const FruitMode* first = board->pieces[c][r];
            if (!first) continue;
            std::vector<const FruitMode*> link{first};
            // The link grows from its last piece to the first fitting neighbour and never steps
            // back. At a dead end this start is given up and the scan moves on, though another
            // branch might have worked.
            while (link.size() < 3) {
                const FruitMode* last = link.back();
                const FruitMode* next = nullptr;
                // Diagonal neighbours count too. The offset 0, 0 is the last piece itself, which
                // the search through the link rejects along with the other pieces already used. A
                // found piece ends both loops.
                for (int dc = -1; dc <= 1 && !next; ++dc)
                    for (int dr = -1; dr <= 1 && !next; ++dr) {
                        const int nc = last->col + dc, nr = last->row + dr;
                        if (nc < 0 || nc > 8 || nr < 0 || nr > 8) continue;
                        const FruitMode* p = board->pieces[nc][nr];
                        if (p && p->getType() == first->getType() &&
                            std::find(link.begin(), link.end(), p) == link.end())
                            next = p;
                    }
                if (!next) break;
                link.push_back(next);
            }
            if (link.size() < 3) continue;
            // The finger goes down on the first piece and moves straight to the other centres. It
            // is never lifted, because lifting would end the link before the picture is taken.
            game.touchDown(0, worldOf(link[0]));
            for (size_t i = 1; i < link.size(); ++i)
                game.touchMove(0, worldOf(link[i]));
            game.advance(0.3f);
            // Proves that the board accepted all three pieces, so the picture cannot show a
            // shorter link unnoticed.
            ASSERT_EQ(board->selFruits.size(), 3u);
            shoot("link");
            return;
        }
    FAIL() << "no three neighbouring pieces of one kind on level 3";
}

TEST_P(Screenshots, PauseWithAndWithoutAnAd) {
    // The round without an ad is compared with a reference; the one with an ad is only written to
    // a file, under its own name.
    for (int hasNative : {0, 1}) {
        host->setAnswer("hasNative", hasNative);
        GameScene* board = startBoard(12);
        board->menuPauseCallback(nullptr);
        game.advance(1.0f);
        shoot(hasNative ? "pause_ad" : "pause", !hasNative);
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
        // The win dialog's last button comes to rest after 1.1 s, so at 1.2 s nothing is still
        // popping in.
        game.advance(1.2f);
        shoot(hasNative ? "win_ad" : "win", !hasNative);
    }

    GameScene* board = startBoard(12);
    board->score = 730;
    board->movesLeft = 0;
    board->DoGameOver();
    game.advance(1.0f);
    shoot("gameover", true);

    // Set outright, so the game over just photographed does not matter: the next failure counts as
    // the third, which brings the video offer.
    px::settings().setInteger(saved::kOverCountVideo, 2);
    host->setAnswer("hasVideo", 1);
    board = startBoard(12);
    board->movesLeft = 0;
    board->DoGameOver();
    // Long enough for the slide-in and shake to end, yet well within the ten seconds after which
    // the offer closes itself.
    game.advance(3.0f);
    ASSERT_NE(find<PlayVideoLayer>(), nullptr);
    shoot("video", true);
}

// 9:16, 3:5, 3:4 and 9:19.5 with the base set, then with the large set, and the smallest phone.
INSTANTIATE_TEST_SUITE_P(Frames, Screenshots,
                         testing::Values(px::Size{432, 768}, px::Size{480, 800}, px::Size{600, 800},
                                         px::Size{480, 1040}, px::Size{1080, 1920}, px::Size{1200, 2000},
                                         px::Size{1200, 1600}, px::Size{1080, 2340}, px::Size{240, 320}),
                         [](const auto& info) {
                             // gtest allows only letters, digits and underscores in a test name,
                             // hence names such as 432x768.
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });
