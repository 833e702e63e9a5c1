// The bridge on the in-process hosts: each operation's host call with its values, answers, and no host.
#include "host/desktop_host.h"
#include "host/tarn_ad_sdk.h"
#include "host_operation_cases.h"
#include "platform/app/director.h"
#include "screens/play_video_layer.h"
#include "support/headless_game.h"
#include "tools/testkit/recording_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

class TarnAdSDKTest : public testing::Test {
  protected:
    TarnAdSDKTest() {
        auto recording = std::make_unique<RecordingHost>();
        host = recording.get();
        game.engine().setHost(std::move(recording));
    }

    px::testing::HeadlessGame game;
    RecordingHost* host = nullptr; // owned by the engine
};

} // namespace

TEST_F(TarnAdSDKTest, EveryOperationSendsItsHostCallWithItsValues) {
    for (const auto& operation : hostOperationCases()) {
        operation.call();
        EXPECT_THAT(host->takeCalls(), ElementsAre(operation.received)) << operation.name;
    }
}

TEST_F(TarnAdSDKTest, TheQueriesReturnTheHostsAnswers) {
    host->setAnswer("hasNative", 2);
    host->setAnswer("hasMore", 1);
    host->setAnswer("hasVideo", 5);
    EXPECT_EQ(TarnAdSDK::canNativeAd(2), 2);
    EXPECT_EQ(TarnAdSDK::canMoreTui(), 1);
    EXPECT_EQ(TarnAdSDK::canPlayVideo(), 5);
}

// The fractions follow the visible size of the moment, not the one of the first call.
TEST_F(TarnAdSDKTest, PositionsAreFractionsOfTheVisibleSizeAtEachCall) {
    TarnAdSDK::ShowIcon(120, 200, 60, 40);
    game.engine().director().setDesignResolution({600, 1000}, px::FitPolicy::ShowAll);
    TarnAdSDK::ShowIcon(120, 200, 60, 40);
    TarnAdSDK::ShowNativeAd(300, 100, 250, 4);
    EXPECT_THAT(host->takeCalls(),
                ElementsAre("on_ShowIcon(0.25,0.25,0.125,0.05)", "on_ShowIcon(0.2,0.2,0.1,0.04)",
                            "on_ShowNativeAd(0.5,0.1,0.25,4)"));
}

TEST(TarnAdSDKWithoutHost, EveryOperationIsANoOpAnsweringZero) {
    px::testing::HeadlessGame game;
    game.engine().setHost(makeNoHost());
    game.takeLog();
    EXPECT_EQ(callEveryOperation(), 0);
    // One line per unresolved call, as the JNI lookup writes.
    EXPECT_EQ(game.takeLog().size(), hostOperationCases().size() + 3);
}

TEST(VideoOkEntry, ClosesTheOfferOnScreenAtTheNextStepOnceAndIgnoresALateReport) {
    px::testing::HeadlessGame game;
    Java_com_quillnest_pomelix_TarnAdSDK_videoOK(nullptr, nullptr); // no offer: nothing to do
    game.stepFrames(1);
    const px::RefPtr<PlayVideoLayer> offer = PlayVideoLayer::create();
    game.runScene()->addChild(offer.get());
    Java_com_quillnest_pomelix_TarnAdSDK_videoOK(nullptr, nullptr);
    EXPECT_EQ(offer->getParent(), game.engine().director().getRunningScene()) << "not touched by the caller";
    game.stepFrames(1);
    EXPECT_EQ(offer->getParent(), nullptr);
    Java_com_quillnest_pomelix_TarnAdSDK_videoOK(nullptr, nullptr);
    game.stepFrames(1);
    EXPECT_EQ(PlayVideoLayer::instance, nullptr);
}
