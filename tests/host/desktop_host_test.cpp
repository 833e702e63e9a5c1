// The desktop stand-in host on the virtual clock: its answers, its log lines and the pretend video.
#include "host/desktop_host.h"
#include "host/tarn_ad_sdk.h"
#include "platform/app/director.h"
#include "platform/scene/scene.h"
#include "screens/play_video_layer.h"
#include "support/headless_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Drives the TarnAdSDK calls against a DesktopHost installed in a headless game. The fixture sets
// the host, starts a scene and then empties the log, so a test reads only the lines it caused.
// Time moves only through advance, and results show in the log, the exit count or whether the
// video offer still has a parent.
class DesktopHostTest : public testing::Test {
  protected:
    DesktopHostTest() {
        game.engine().setHost(std::make_unique<DesktopHost>([this] { ++exits; }));
        game.runScene();
        game.takeLog();
    }

    px::testing::HeadlessGame game;
    int exits = 0;
};

} // namespace

TEST_F(DesktopHostTest, OffersVideosAndMoreGamesButNoNativeAds) {
    EXPECT_EQ(TarnAdSDK::canPlayVideo(), 1);
    EXPECT_EQ(TarnAdSDK::canMoreTui(), 1);
    EXPECT_EQ(TarnAdSDK::canNativeAd(2), 0);
}

TEST_F(DesktopHostTest, LogsWhereAdsWouldBeDrawnAndWhatAPhoneWouldOpen) {
    // Positions become shares of a 480 x 800 area: 120/480 is 0.25, 200/800 is 0.25, 60/480 is
    // 0.125 and 40/800 is 0.05.
    TarnAdSDK::ShowIcon(120, 200, 60, 40);
    TarnAdSDK::ShowNativeAd(240, 80, 50, 3);
    TarnAdSDK::ShowMore();
    TarnAdSDK::onRate();
    // The second argument, 0, is what makes the line say "failed".
    TarnAdSDK::SetUmeng(7, 0);
    TarnAdSDK::onShowWinDlgAd1();
    EXPECT_THAT(
        game.takeLog(),
        ElementsAre(
            "host: an icon ad would be drawn at x 0.25, y 0.25, size 0.125 x 0.05 of the visible area",
            "host: a native ad for place 3 would be drawn at x 0.5, y 0.1, height 0.0625 of the "
            "visible area",
            "host: the more-games page would open", "host: the rating page would open",
            "host: analytics: level 7 failed", "host: on_ShowWinDlgAd1()"));
}

TEST_F(DesktopHostTest, ExitEndsTheApplication) {
    TarnAdSDK::onExit();
    EXPECT_EQ(exits, 1);
}

TEST_F(DesktopHostTest, APlayedVideoIsReportedOnceTwoSecondsLaterOnTheEngineThread) {
    // The RefPtr keeps the layer alive once it leaves the scene, so getParent can still be asked.
    const px::RefPtr<PlayVideoLayer> offer = PlayVideoLayer::create();
    px::director().getRunningScene()->addChild(offer.get());
    TarnAdSDK::playVideo();
    game.advance(1.0f);
    TarnAdSDK::playVideo(); // pressed again while the video plays
    // This brings the clock to 1.95 s, just short of the report; the next 0.1 s passes the
    // two-second mark.
    game.advance(0.95f);
    EXPECT_NE(offer->getParent(), nullptr);
    game.advance(0.1f);
    EXPECT_EQ(offer->getParent(), nullptr);
    EXPECT_EQ(PlayVideoLayer::instance, nullptr);
    game.advance(3.0f);
    EXPECT_THAT(game.takeLog(), Contains(HasSubstr("already playing")));
}

// The scheduler must not keep calling into a host that has gone.
TEST_F(DesktopHostTest, AReplacedHostDeliversNoPendingVideo) {
    const px::RefPtr<PlayVideoLayer> offer = PlayVideoLayer::create();
    px::director().getRunningScene()->addChild(offer.get());
    TarnAdSDK::playVideo();
    // The swap comes before any time has passed, so the report is still pending. The offer keeping
    // its parent shows that the report never arrived.
    game.engine().setHost(makeNoHost());
    game.advance(3.0f);
    EXPECT_NE(offer->getParent(), nullptr);
}
