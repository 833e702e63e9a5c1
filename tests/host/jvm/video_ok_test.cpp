// The native entry point called from Java: found by its exported name, it closes one offer once.
#include "host/tarn_ad_sdk.h"
#include "jvm/java_host.h"
#include "jvm/jvm_environment.h"
#include "screens/play_video_layer.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using VideoOkFromJava = JvmTest;

TEST_F(VideoOkFromJava, TwoReportsForOneVideoCloseTheOfferOnce) {
    // The JVM finds native methods in the game's shared library by this name.
    void* entry = dlsym(RTLD_DEFAULT, "Java_com_quillnest_pomelix_TarnAdSDK_videoOK");
    ASSERT_EQ(entry, reinterpret_cast<void*>(&Java_com_quillnest_pomelix_TarnAdSDK_videoOK));
    JavaHost java("recording");
    java.bindVideoOK(entry);

    PlayVideoLayer offer;
    java.reportVideoWatched();
    EXPECT_EQ(offer.playOkCount(), 1);
    EXPECT_EQ(PlayVideoLayer::instance, nullptr);

    java.reportVideoWatched();
    EXPECT_EQ(offer.playOkCount(), 1);
}
