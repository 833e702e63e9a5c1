// The pause dialog on a real board: when it may open, its single opening report, the back-to-menu flag,
// the engine pause once it is open, the native-ad variant, and where its buttons lead.
#include <gmock/gmock.h>

#include "launch/load_scene.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/input/event_listener.h"
#include "platform/storage/settings_store.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/menu_item.h"
#include "screen_test.h"
#include "screens/level_scene.h"
#include "screens/pause_layer.h"

using testing::ElementsAre;

namespace {

// Every button has popped in 0.3 s + 0.6 s after the dialog was made.
constexpr float kPopInSeconds = 0.95f;

// Each test starts on a fresh board. `board` is a plain pointer to the board SetUp made, so a test
// that starts another one and goes on using `board` has to assign it again.
class PauseDialogTest : public ScreenTest {
  protected:
    void SetUp() override { board = startBoard(); }

    void pressPause() { tapOn(find<px::MenuItem>()); }
    PauseLayer* dialog() const { return find<PauseLayer>(); }
    px::Node* button(const char* name) const { return child(dialog(), name); }
    // Reads the recorded calls without emptying them, so the same call can be counted several
    // times as time goes on. After takeCalls the count starts again from nothing.
    int count(const std::string& call) const {
        return static_cast<int>(std::count(host->calls().begin(), host->calls().end(), call));
    }

    GameScene* board = nullptr;
};

} // namespace

TEST_F(PauseDialogTest, ThePauseButtonOpensOneDialogOverTheDimmedBoard) {
    pressPause();
    pressPause();
    // The third attempt goes straight to the callback, so the refusal is tested in the board's own
    // check and not just in how touches are delivered.
    board->menuPauseCallback(nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getParent(), board);
    EXPECT_EQ(dialog()->getLocalZOrder(), 100);
    EXPECT_TRUE(GameScene::blPause);
    EXPECT_TRUE(GameScene::spdlgbk->isVisible());
    EXPECT_THAT(game.takeSounds(), ElementsAre("sound/effect-button.ogg"));
    EXPECT_THAT(takeCalls(), ElementsAre("on_ShowPauseDlgAd0()", "hasNative(2)"));
    // find hands back a single dialog and would not reveal a second, so the board's children are
    // counted.
    int dialogs = 0;
    for (const auto& node : board->getChildren())
        dialogs += dynamic_cast<PauseLayer*>(node.get()) != nullptr;
    EXPECT_EQ(dialogs, 1);
}

TEST_F(PauseDialogTest, IsRefusedWhileTheBoardIsBlockedBusyOverOrLinking) {
    struct Case {
        const char* what;
        void (*set)(GameScene&);
    };
    // Each case sets one condition and leaves the others alone, so a refusal can be traced to it.
    // blPause is static, which is why that case ignores its board argument.
    const Case cases[] = {
        {"blocked", [](GameScene&) { GameScene::blPause = true; }},
        {"level over", [](GameScene& b) { b.levelOver = true; }},
        {"animating", [](GameScene& b) { b.busyCount = 1; }},
        {"a link is drawn", [](GameScene& b) { b.selFruits.push_back(b.pieces[4][4]); }},
    };
    for (const Case& c : cases) {
        // A new board for every case, so that levelOver or busyCount from the case before cannot
        // cause the refusal.
        board = startBoard();
        c.set(*board);
        board->menuPauseCallback(nullptr);
        // The back key is the second way to open the dialog and has to obey the same conditions as
        // the button.
        game.keyRelease(px::kKeyBack);
        EXPECT_EQ(dialog(), nullptr) << c.what;
        EXPECT_TRUE(game.takeSounds().empty()) << c.what;
        EXPECT_TRUE(takeCalls().empty()) << c.what;
        // The piece was put into the link by hand and not by a touch, so it is taken out again
        // before the board is replaced.
        board->selFruits.clear();
    }
}

TEST_F(PauseDialogTest, OnceOpenItReportsOnceAndPausesTheEngineUntilResumed) {
    game.keyRelease(px::kKeyBack);
    ASSERT_NE(dialog(), nullptr);
    // This stops at 0.85 s, just before the last button has popped in at 0.9 s. The next 0.1 s
    // passes that moment, so the report and the engine pause are pinned to the end of the pop-in.
    game.advance(kPopInSeconds - 0.1f);
    EXPECT_EQ(count("on_ShowPauseDlgAd1()"), 0);
    EXPECT_FALSE(px::director().isPaused());
    game.advance(0.1f);
    EXPECT_EQ(count("on_ShowPauseDlgAd1()"), 1);
    EXPECT_TRUE(px::director().isPaused());
    EXPECT_FLOAT_EQ(button("btMenu")->getScaleX(), 1.0f);

    game.keyRelease(px::kKeyBack); // the engine is paused: the buttons are the way out
    takeCalls();
    tapOn(button("btResume"));
    EXPECT_FALSE(px::director().isPaused());
    EXPECT_FALSE(GameScene::blPause);
    EXPECT_FALSE(GameScene::spdlgbk->isVisible());
    EXPECT_THAT(takeCalls(), ElementsAre("on_HideNativeAd()"));
    // Resume unblocks the board at once, but the dialog is looked for after one more frame, when
    // its removal has taken effect.
    game.stepFrames(1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(find<GameScene>(), board) << "play goes on on the same board";
}

TEST_F(PauseDialogTest, ResumedBeforeItHasPoppedInItReportsOnceAndNeverPausesTheEngine) {
    pressPause();
    game.advance(0.3f);
    game.keyRelease(px::kKeyBack); // refused: the board is blocked
    tapOn(button("btResume"));
    // No time passes between the tap and this check, so the report comes from Resume itself and
    // not from the pop-in, which would have ended at 0.9 s.
    EXPECT_EQ(count("on_ShowPauseDlgAd1()"), 1);
    // Goes far beyond the end of the pop-in. An action that outlived the dialog would report a
    // second time or pause an engine that no dialog is left to resume.
    game.advance(2.0f);
    EXPECT_EQ(count("on_ShowPauseDlgAd1()"), 1) << "the removed dialog's pop-ins report nothing";
    EXPECT_FALSE(px::director().isPaused());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(count("on_ShowPauseDlgAd0()"), 1);
}

TEST_F(PauseDialogTest, TheBackToMenuFlagSkipsTheSecondAdCallOnce) {
    // The flag lasts for one opening: the dialog leaves out on_ShowPauseDlgAd1 and stores 0, so
    // the second opening below makes the call again.
    px::settings().setInteger(saved::kBackMainScreen, 1);
    pressPause();
    game.advance(kPopInSeconds);
    EXPECT_THAT(takeCalls(), ElementsAre("on_ShowPauseDlgAd0()", "hasNative(2)"));
    EXPECT_EQ(stored(saved::kBackMainScreen), 0);
    tapOn(button("btResume"));
    // Lets the first dialog go before the button is pressed for the second.
    game.stepFrames(1);

    takeCalls();
    pressPause();
    game.advance(kPopInSeconds);
    EXPECT_THAT(takeCalls(), ElementsAre("on_ShowPauseDlgAd0()", "hasNative(2)", "on_ShowPauseDlgAd1()"));
}

TEST_F(PauseDialogTest, TheLevelCaptionShowsTheStoredLevelCentred) {
    board = startBoard(12);
    pressPause();
    auto* number = dynamic_cast<px::DigitLabel*>(child(dialog(), "lbLev"));
    px::Node* word = child(dialog(), "pauselevel_2");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "12");
    // The word and the number are measured as one strip with a gap of 8 between them. With a word
    // 100 wide and a number 40 wide the strip is 148 wide and runs from -72 to 76, so its middle
    // is at 2.
    const float left = word->getPositionX() - word->getContentSize().width / 2;
    const float right = number->getPositionX() + number->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(number->getPositionX() - number->getContentSize().width / 2 -
                        (word->getPositionX() + word->getContentSize().width / 2),
                    8);
    EXPECT_NEAR((left + right) / 2, 2, 0.5f) << "centred on x = 0, two units right";
    for (const char* hidden : {"btSoundOn", "btSoundOff", "btMusicOn", "btMusicOff"})
        EXPECT_FALSE(child(dialog(), hidden)->isVisible()) << hidden;
}

// Any non-zero answer counts as available; the ad file then holds the ad frame and the buttons pop to 0.78.
TEST_F(PauseDialogTest, WithANativeAdTheAdFileIsUsedAndTheAdPlaced) {
    struct Case {
        int hasNative;
        bool ad;
    };
    // An answer of 2 counts as available here, while the loading screen before a level places its
    // ad for 1 and not for 2.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        board = startBoard();
        host->setAnswer("hasNative", c.hasNative);
        pressPause();
        game.advance(kPopInSeconds);
        EXPECT_EQ(dialog()->adMode, c.ad ? 1 : 0);
        EXPECT_EQ(child(dialog(), "adkuang") != nullptr, c.ad);
        const auto calls = takeCalls();
        // The first two calls are on_ShowPauseDlgAd0 and hasNative(2), so a placed ad comes third.
        // The size is tested first because without an ad there may be no third entry to read.
        EXPECT_EQ(calls.size() > 2 && calls[2].starts_with("on_ShowNativeAd(") && calls[2].ends_with(",2)"),
                  c.ad)
            << c.hasNative;
        EXPECT_FLOAT_EQ(button("btResume")->getScaleX(), c.ad ? 0.78f : 1.0f);
        // The open dialog has paused the engine, so it is resumed before the next case starts its
        // board.
        tapOn(button("btResume"));
    }
}

TEST_F(PauseDialogTest, RestartReloadsTheLevelAndMenuOpensTheLevelSelect) {
    pressPause();
    game.advance(kPopInSeconds);
    tapOn(button("btRestart"));
    // The engine has to run again before the scene change, or the loading screen would come up
    // paused.
    EXPECT_FALSE(px::director().isPaused());
    game.stepFrames(1);
    ASSERT_NE(find<LoadScene>(), nullptr);
    EXPECT_EQ(find<LoadScene>()->loadMode, LoadScene::kLevelMode);

    // Restart has left the board for the loading screen, so the way to the level select needs a
    // board of its own.
    startBoard();
    pressPause();
    game.advance(kPopInSeconds);
    tapOn(button("btMenu"));
    game.stepFrames(1);
    EXPECT_NE(find<LevelScene>(), nullptr);
}
