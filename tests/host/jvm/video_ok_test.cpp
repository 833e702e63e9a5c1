// The native entry point called from Java: found by its exported name, it closes one offer once.
#include "host/tarn_ad_sdk.h"
#include "jvm/java_host.h"
#include "jvm/jvm_environment.h"
#include "platform/scene/scene.h"
#include "screens/play_video_layer.h"
#include "support/headless_game.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using VideoOkFromJava = JvmTest;

TEST_F(VideoOkFromJava, TwoReportsForOneVideoCloseTheOfferOnce) {
    // The JVM finds native methods in the game's shared library by this name.
    void* entry = dlsym(RTLD_DEFAULT, "Java_com_quillnest_pomelix_TarnAdSDK_videoOK");
    ASSERT_EQ(entry, reinterpret_cast<void*>(&Java_com_quillnest_pomelix_TarnAdSDK_videoOK));
    JavaHost java("recording");
    java.bindVideoOK(entry);

    px::testing::HeadlessGame game;
    const px::RefPtr<PlayVideoLayer> offer = PlayVideoLayer::create();
    game.runScene()->addChild(offer.get());
    java.reportVideoWatched();
    EXPECT_EQ(offer->getParent(), nullptr);
    EXPECT_EQ(PlayVideoLayer::instance, nullptr);

    java.reportVideoWatched(); // finds no offer
    EXPECT_EQ(PlayVideoLayer::instance, nullptr);
}
