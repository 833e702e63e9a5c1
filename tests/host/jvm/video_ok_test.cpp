// The native entry point called from Java: found by its exported name, it closes one offer once, and a
// host thread of its own reaches the scene only through the engine's steps.
#include "host/tarn_ad_sdk.h"
#include "jvm/java_host.h"
#include "jvm/jvm_environment.h"
#include "platform/scene/scene.h"
#include "screens/play_video_layer.h"
#include "support/headless_game.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <thread>

class VideoOkFromJava : public JvmTest {
  protected:
    void SetUp() override {
        JvmTest::SetUp();
        // The JVM finds native methods in the game's shared library by this name.
        void* entry = dlsym(RTLD_DEFAULT, "Java_com_quillnest_pomelix_TarnAdSDK_videoOK");
        ASSERT_EQ(entry, reinterpret_cast<void*>(&Java_com_quillnest_pomelix_TarnAdSDK_videoOK));
        java.bindVideoOK(entry);
    }

    JavaHost java{"recording"};
    px::testing::HeadlessGame game;
};

TEST_F(VideoOkFromJava, TwoReportsForOneVideoCloseTheOfferOnce) {
    const px::RefPtr<PlayVideoLayer> offer = PlayVideoLayer::create();
    game.runScene()->addChild(offer.get());
    java.reportVideoWatched();
    game.stepFrames(1);
    EXPECT_EQ(offer->getParent(), nullptr);
    EXPECT_EQ(PlayVideoLayer::instance, nullptr);

    java.reportVideoWatched(); // finds no offer
    game.stepFrames(1);
    EXPECT_EQ(PlayVideoLayer::instance, nullptr);
}

// The host's UI thread reports without pause while the engine runs frames and puts up a new offer whenever
// the last one has closed: every offer closes inside a step, none between two. A loaded machine may hold the
// host thread back for a while, so the engine runs until 300 offers have closed, not for a fixed count.
TEST_F(VideoOkFromJava, AHostThreadHammeringTheEntryPointOnlyActsInsideTheEnginesSteps) {
    px::Scene* scene = game.runScene();
    java.startReportingFromAnotherThread();
    int offers = 0;
    int frames = 0;
    int closedBetweenSteps = 0;
    px::RefPtr<PlayVideoLayer> offer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (offers <= 300 && std::chrono::steady_clock::now() < deadline) {
        if (!offer || !offer->getParent()) {
            offer = PlayVideoLayer::create();
            scene->addChild(offer.get());
            ++offers;
        }
        // Time for the host thread to report many times over before the step.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        closedBetweenSteps += offer->getParent() != scene;
        game.stepFrames(1);
        ++frames;
    }
    const int reports = java.stopReporting();
    game.stepFrames(1);
    EXPECT_EQ(closedBetweenSteps, 0);
    EXPECT_GT(reports, offers) << "the host thread hardly ran";
    EXPECT_GT(offers, 300) << "reports did not close the offers at the next step (" << frames << " frames)";
    EXPECT_EQ(offer->getParent(), nullptr) << "the reports after the last offer closed it";
}
