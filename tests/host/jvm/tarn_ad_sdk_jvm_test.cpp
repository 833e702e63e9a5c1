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

constexpr const char* kNoLocalRefWarning =
    "this JVM does not warn of a local frame over its capacity, so a leaked reference cannot be seen";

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

TEST_F(TarnAdSDKOverJni, TenThousandCallsStayInsideTheLocalFrame) {
    // The game calls the host from native code that never returns to Java, so a reference the bridge
    // leaks per call piles up until the JVM warns that the frame's capacity is exceeded.
    if (!jvmWarnsOfLocalRefs()) GTEST_SKIP() << kNoLocalRefWarning;
    JNIEnv* env = testEnv();
    ASSERT_EQ(env->PushLocalFrame(16), 0);
    const auto& operations = hostOperationCases();
    for (int call = 0; call < 10'000; ++call)
        operations[static_cast<size_t>(call) % operations.size()].call();
    env->PopLocalFrame(nullptr);
    java.takeCalls();
    EXPECT_EQ(takeWarnings(), 0);
}

TEST_F(TarnAdSDKOverJni, AJvmWarningIsCountedAgainstTheTest) {
    // A leak of our own making shows that the count sees the local-reference warning.
    if (!jvmWarnsOfLocalRefs()) GTEST_SKIP() << kNoLocalRefWarning;
    JNIEnv* env = testEnv();
    ASSERT_EQ(env->PushLocalFrame(4), 0);
    for (int i = 0; i < 40; ++i)
        env->NewStringUTF("leaked");
    env->PopLocalFrame(nullptr);
    EXPECT_GT(takeWarnings(), 0);
}
