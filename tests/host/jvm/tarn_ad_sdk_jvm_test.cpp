// The bridge through JNI into the Java test hosts: every operation's values, the answers, a host without
// methods.
#include "host/tarn_ad_sdk.h"
#include "host_operation_cases.h"
#include "jvm/java_host.h"
#include "jvm/jvm_environment.h"
#include "platform/jni/jni_static_methods.h"
#include "support/headless_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

// A headless game whose host is the given Java variant, reached over JNI.
class TarnAdSDKOverJni : public JvmTest {
  protected:
    explicit TarnAdSDKOverJni(const char* variant = "recording") : java(variant) {
        game.engine().setHost(std::make_unique<px::JniStaticMethods>(testJvm(), java.classLoader()));
    }

    JavaHost java;
    px::testing::HeadlessGame game;
};

class TarnAdSDKOverJniWithoutMethods : public TarnAdSDKOverJni {
  protected:
    TarnAdSDKOverJniWithoutMethods() : TarnAdSDKOverJni("bare") {}
};

} // namespace

TEST_F(TarnAdSDKOverJni, EveryOperationReachesItsJavaMethodWithItsValues) {
    for (const auto& operation : hostOperationCases()) {
        operation.call();
        EXPECT_THAT(java.takeCalls(), ElementsAre(operation.received)) << operation.name;
    }
    EXPECT_THAT(game.takeLog(), testing::IsEmpty());
}

TEST_F(TarnAdSDKOverJni, TheJavaAnswersReachTheCaller) {
    java.setAnswer("hasNative", 2);
    java.setAnswer("hasMore", 1);
    java.setAnswer("hasVideo", 1);
    EXPECT_EQ(TarnAdSDK::canNativeAd(3), 2);
    EXPECT_EQ(TarnAdSDK::canMoreTui(), 1);
    EXPECT_EQ(TarnAdSDK::canPlayVideo(), 1);
}

TEST_F(TarnAdSDKOverJniWithoutMethods, EveryOperationIsANoOpAnsweringZero) {
    EXPECT_EQ(callEveryOperation(), 0);
    EXPECT_FALSE(testEnv()->ExceptionCheck());
}
