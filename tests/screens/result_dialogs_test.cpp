// The win and game-over dialogs opened by the board's level end: what they store and show, their reports to
// the host, and where their buttons lead.
#include <gmock/gmock.h>

#include "launch/load_scene.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "platform/storage/settings_store.h"
#include "platform/widgets/digit_label.h"
#include "screen_test.h"
#include "screens/game_over.h"
#include "screens/level_scene.h"
#include "screens/win_layer.h"

using testing::Contains;
using testing::Not;

namespace {

// The last button starts 0.5 s (win) or 0.3 s (game over) in and pops for 0.6 s.
constexpr float kWinPopIn = 1.15f;
// The last button is at rest after 0.3 + 0.6 = 0.9 s here and after 0.5 + 0.6 = 1.1 s on the win
// dialog, so each constant leaves 0.05 s to spare.
constexpr float kGameOverPopIn = 0.95f;

class ResultDialogTest : public ScreenTest {
  protected:
    // Ends the level through the board itself, so storing, reporting and opening the dialog all
    // run as in play. Score and stars are set after startBoard because that call makes a new
    // board. Null when no dialog opened.
    WinLayer* win(int level, int score, int stars) {
        GameScene* board = startBoard(level);
        board->score = score;
        board->stars = stars;
        board->DoGameWin();
        return find<WinLayer>();
    }
    GameOver* lose(int level, int score) {
        GameScene* board = startBoard(level);
        board->score = score;
        board->movesLeft = 0;
        board->DoGameOver();
        return find<GameOver>();
    }
    // A missing node or one of another type gives "(none)", so the comparison fails with readable
    // text instead of dereferencing null.
    static std::string label(px::Node* dialog) {
        auto* score = dynamic_cast<px::DigitLabel*>(child(dialog, "lbScore"));
        return score ? score->getString() : "(none)";
    }
};

} // namespace

TEST_F(ResultDialogTest, TheWinDialogKeepsTheBestScoreAndShowsTheAttempt) {
    struct Case {
        int best; // -1: none stored
        int score;
        int bestAfter;
    };
    // A lower score leaves the best alone, a higher one replaces it, and with nothing stored even
    // 250 becomes the best.
    for (const Case c : {Case{500, 400, 500}, Case{500, 600, 600}, Case{-1, 250, 250}}) {
        // A fresh store for each case: otherwise the third would still find the 600 of the second,
        // and its 250 would not become the best.
        px::settings() = px::SettingsStore();
        if (c.best >= 0) px::settings().setInteger(saved::bestScoreKey(7), c.best);
        WinLayer* dialog = win(7, c.score, 2);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(stored(saved::bestScoreKey(7)), c.bestAfter) << c.score << " against " << c.best;
        EXPECT_EQ(label(dialog), std::to_string(c.score));
        EXPECT_TRUE(called("SetUmengWin(7,1)"));
    }
}

TEST_F(ResultDialogTest, TheWinDialogLightsOneStarPerStarWon) {
    // With two stars won, star1 and star2 must be visible and star3 hidden; the inner loop checks
    // all three, so a star too many fails as well.
    for (int stars = 1; stars <= 3; ++stars) {
        WinLayer* dialog = win(3, 100, stars);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(child(dialog, "star" + std::to_string(i))->isVisible(), i <= stars)
                << stars << " stars";
    }
}

TEST_F(ResultDialogTest, TheLastLevelHasNoNextButtonAndItsMenuButtonSitsInTheMiddle) {
    WinLayer* last = win(176, 100, 1);
    EXPECT_FALSE(child(last, "btNext")->isVisible());
    EXPECT_FLOAT_EQ(child(last, "btMenu")->getPositionX(), 0);
    // The level just before the last pins the boundary: 175 still has a next button, and its menu
    // button stands left of the middle to make room.
    WinLayer* other = win(175, 100, 1);
    EXPECT_TRUE(child(other, "btNext")->isVisible());
    EXPECT_LT(child(other, "btMenu")->getPositionX(), 0);
}

TEST_F(ResultDialogTest, NextStoresTheNextLevelAndLoadsIt) {
    WinLayer* dialog = win(12, 100, 1);
    // The host hears of the dialog only when the pop-in has ended, so the check of the last call
    // has to wait for it.
    game.advance(kWinPopIn);
    EXPECT_EQ(host->calls().back(), "on_ShowWinDlgAd1()");
    // The counter may already have counted earlier stops, so the test compares the difference made
    // by the tap.
    const unsigned stopsBefore = px::sound().effectStops();
    tapOn(child(dialog, "btNext"));
    EXPECT_EQ(px::sound().effectStops(), stopsBefore + 1) << "the win jingle must not play on";
    // The new level is stored by the tap itself, before any further frame runs; the scene loaded
    // afterwards is checked separately below.
    EXPECT_EQ(stored(saved::kCurrentLevel), 13);
    EXPECT_FALSE(GameScene::spdlgbk && GameScene::spdlgbk->isVisible());
    game.advance(1.5f);
    ASSERT_NE(find<GameScene>(), nullptr);
    EXPECT_EQ(find<GameScene>()->level, 13);
}

TEST_F(ResultDialogTest, AButtonPressedBeforeThePopInEndsReportsAsThePauseDialogDoes) {
    WinLayer* won = win(4, 100, 1);
    // At 0.4 s the last button has not even started to pop in. Emptying the calls here leaves only
    // those made from the tap onwards.
    game.advance(0.4f);
    takeCalls();
    tapOn(child(won, "btMenu"));
    // A whole pop-in time passes after the tap, so a win report that was merely late would still
    // be caught.
    game.advance(kWinPopIn);
    EXPECT_TRUE(called("on_ShowPauseDlgAd1()"));
    EXPECT_FALSE(called("on_ShowWinDlgAd1()"));
    EXPECT_NE(find<LevelScene>(), nullptr);

    GameOver* lost = lose(4, 100);
    game.advance(0.5f);
    takeCalls();
    tapOn(child(lost, "btRetry"));
    game.advance(kGameOverPopIn);
    EXPECT_TRUE(called("on_ShowPauseDlgAd1()"));
    EXPECT_FALSE(called("on_ShowFailDlgAd1()"));
    EXPECT_NE(find<LoadScene>(), nullptr);
}

TEST_F(ResultDialogTest, EachGameOverDialogCountsOneFailureOfItsLevel) {
    // The store is kept between the two rounds on purpose: the second dialog must raise the count
    // from 1 to 2.
    for (int failure = 1; failure <= 2; ++failure) {
        GameOver* dialog = lose(12, 340);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(stored("PomelixOverCount12"), failure);
        EXPECT_EQ(label(dialog), "340");
        EXPECT_TRUE(called("SetUmengWin(12,0)"));
        game.advance(kGameOverPopIn);
        EXPECT_EQ(host->calls().back(), "on_ShowFailDlgAd1()");
    }
    // The level goes into the key without padding: level 12 counts under "12", and no first
    // failure may be written under "012".
    EXPECT_THAT(game.settingsWritten(), Not(Contains(px::SettingsWrite{"PomelixOverCount012", 1})));
}

TEST_F(ResultDialogTest, CloseOnTheGameOverDialogOpensTheLevelSelect) {
    GameOver* dialog = lose(5, 0);
    game.advance(kGameOverPopIn);
    tapOn(child(dialog, "btClose"));
    game.stepFrames(1);
    EXPECT_NE(find<LevelScene>(), nullptr);
}
