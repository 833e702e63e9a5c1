// The continue-by-video offer on a real board: when it comes, its slide-in and icons, the countdown that
// times out into the game-over dialog, the countdown frozen by play, and the host's report taken once.
#include <gmock/gmock.h>

#include "host/tarn_ad_sdk.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/engine.h"
#include "platform/storage/settings_store.h"
#include "screen_test.h"
#include "screens/game_over.h"
#include "screens/pause_layer.h"
#include "screens/play_video_layer.h"

namespace {

class VideoOfferTest : public ScreenTest {
  protected:
    // A failure on a fresh board of the level, with a host that has a video.
    GameScene* fail(int level = 2) {
        // The answer must be in place before DoGameOver, which decides between the offer and the
        // game-over dialog.
        host->setAnswer("hasVideo", 1);
        GameScene* board = startBoard(level);
        board->movesLeft = 0;
        board->DoGameOver();
        return board;
    }
    // The third failure counted from a fresh install brings the offer.
    GameScene* offered(int level = 2) {
        // With two failures already counted, the one caused by fail() is the third, without
        // playing through the first two.
        px::settings().setInteger(saved::kOverCountVideo, 2);
        return fail(level);
    }
    // Looks the offer up afresh each time, because a kept pointer would dangle once the offer has
    // closed.
    PlayVideoLayer* offer() const { return find<PlayVideoLayer>(); }
};

} // namespace

TEST_F(VideoOfferTest, ComesAtTheThirdFailureFromAFreshInstall) {
    // Nothing resets the store between the boards, so the failures add up across them; the first
    // two lead straight to the game-over dialog.
    for (int failure = 1; failure <= 2; ++failure) {
        fail();
        EXPECT_EQ(offer(), nullptr) << "failure " << failure;
        EXPECT_NE(find<GameOver>(), nullptr) << "failure " << failure;
    }
    GameScene* board = fail();
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(PlayVideoLayer::instance, offer());
    // The offer hangs on the board's own layer and does not replace the scene, so the board is
    // still there to be played on after a reward.
    EXPECT_EQ(offer()->getParent(), board);
    EXPECT_EQ(find<GameOver>(), nullptr);
}

TEST_F(VideoOfferTest, SlidesInFromTheRightAndShowsTheRewardOfTheLevelsKind) {
    struct Case {
        int level;
        bool timed;
    };
    // Level 2 is limited by moves and level 16 by time, so the two cases must show opposite pairs
    // of icons.
    for (const Case c : {Case{2, false}, Case{16, true}}) {
        offered(c.level);
        ASSERT_NE(offer(), nullptr);
        game.stepFrames(1);
        // One frame in, the offer is still near the right edge of the 480 wide frame; after twelve
        // frames, 0.2 s at 60 frames a second, it has arrived.
        EXPECT_GT(offer()->getPositionX(), 400);
        game.stepFrames(11); // 0.2 s
        EXPECT_FLOAT_EQ(offer()->getPositionX(), 0);
        EXPECT_FLOAT_EQ(offer()->getPositionY(), 50);
        game.advance(0.4f);
        EXPECT_FLOAT_EQ(offer()->getPositionX(), 0) << "the shake ends where it began";
        for (const char* name : {"spmoves", "spmovesicon"})
            EXPECT_EQ(child(offer(), name)->isVisible(), !c.timed) << c.level << " " << name;
        for (const char* name : {"sptimes", "sptimeicon"})
            EXPECT_EQ(child(offer(), name)->isVisible(), c.timed) << c.level << " " << name;
        EXPECT_FALSE(child(offer(), "progress")->isVisible());
    }
}

TEST_F(VideoOfferTest, RunningOutAfterTenSecondsIsTheSameAsClosing) {
    for (bool timeOut : {true, false}) {
        // Both ways of closing start from an empty store; otherwise the second would raise the
        // level's own failure count to 2 instead of 1.
        px::settings() = px::SettingsStore();
        offered();
        // Drops the sounds made while the offer opened, so the first one left is the click of its
        // closing.
        game.takeSounds();
        if (timeOut) {
            // The two advances bracket the limit: the offer is still up at 9.9 s and gone by 10.1
            // s.
            game.advance(9.9f);
            EXPECT_NE(offer(), nullptr);
            game.advance(0.2f);
        } else {
            game.advance(1.0f);
            tapOn(child(offer(), "btClose"));
        }
        EXPECT_EQ(offer(), nullptr);
        EXPECT_EQ(PlayVideoLayer::instance, nullptr);
        ASSERT_NE(find<GameOver>(), nullptr) << (timeOut ? "time-out" : "close");
        // The failure is counted when the offer is turned down: the preset 2 becomes 3, and the
        // level's own count starts at 1.
        EXPECT_EQ(stored(saved::kOverCountVideo), 3);
        EXPECT_EQ(stored("PomelixOverCount2"), 1);
        const auto sounds = game.takeSounds();
        // A time-out makes the same button click as a tap on close.
        EXPECT_EQ(sounds.front(), "sound/effect-button.ogg");
        EXPECT_THAT(sounds, testing::Contains("sound/gameover.mp3"));
    }
}

TEST_F(VideoOfferTest, PlayFreezesTheCountdownForGoodAndTheOfferWaits) {
    offered();
    game.advance(2.0f);
    takeCalls();
    tapOn(child(offer(), "btPlayVideo"));
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"play_Video()"});
    const float frozen = offer()->countdownBar->getPercentage();
    // Two of ten seconds leave about 80 percent; the range allows for a small offset in when the
    // countdown starts.
    EXPECT_GT(frozen, 70);
    EXPECT_LT(frozen, 85);
    // Longer than the whole countdown, so a bar that was only slowed or restarted would also be
    // noticed.
    game.advance(15.0f);
    ASSERT_NE(offer(), nullptr) << "no time-out while the video plays";
    EXPECT_FLOAT_EQ(offer()->countdownBar->getPercentage(), frozen);

    // Play does not lock the offer: closing it afterwards still leads to the game-over dialog.
    tapOn(child(offer(), "btClose"));
    EXPECT_NE(find<GameOver>(), nullptr);
}

TEST_F(VideoOfferTest, AWatchedVideoReportedTwiceRewardsOnceAndCountsNoFailure) {
    GameScene* board = offered();
    game.advance(1.0f);
    tapOn(child(offer(), "btPlayVideo"));
    game.takeSounds();
    // Calls the host's entry point directly, twice before any frame runs, so the second report
    // arrives before the game has moved on from the first.
    Java_com_quillnest_pomelix_TarnAdSDK_videoOK(nullptr, nullptr);
    Java_com_quillnest_pomelix_TarnAdSDK_videoOK(nullptr, nullptr);
    game.stepFrames(1);
    EXPECT_EQ(offer(), nullptr);
    // The board failed with 0 moves left, so one reward gives 5 and a doubled one would give 10.
    EXPECT_EQ(board->movesLeft, 5);
    EXPECT_FALSE(GameScene::blPause);
    EXPECT_FALSE(GameScene::spdlgbk->isVisible());
    EXPECT_EQ(find<GameOver>(), nullptr);
    EXPECT_TRUE(game.takeSounds().empty()) << "the report makes no click";
    // The count keeps its preset 2, and -99 shows that the level's own count was never written: a
    // watched video cancels the failure.
    EXPECT_EQ(stored(saved::kOverCountVideo), 2);
    EXPECT_EQ(stored("PomelixOverCount2"), -99);

    // The same board fails again with the count still at 2, so this would be a third failure too;
    // only the limit for the level holds the offer back.
    board->movesLeft = 0;
    board->DoGameOver();
    EXPECT_EQ(offer(), nullptr) << "one offer per level";
    EXPECT_NE(find<GameOver>(), nullptr);
}

TEST_F(VideoOfferTest, WhileTheOfferIsUpThePauseButtonAndTheBackKeyAreRefused) {
    GameScene* board = offered();
    game.advance(1.0f);
    // Both ways of pausing are tried before the one check, so a pause dialog opened by either of
    // them fails the test.
    board->menuPauseCallback(nullptr);
    game.keyRelease(6);
    EXPECT_EQ(find<PauseLayer>(), nullptr);
}
