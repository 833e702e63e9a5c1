// The JNI host calls against a real JVM: values and answers, missing and throwing hosts, native threads.
#include "host/host_methods.h"
#include "jvm/java_host.h"
#include "jvm/jvm_environment.h"
#include "platform/core/log.h"
#include "platform/jni/jni_static_methods.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Zeros of the kinds the descriptor asks for, so any method can be called.
std::vector<px::HostArg> zerosFor(const HostMethod& method) {
    std::vector<px::HostArg> args;
    // Starts after the opening parenthesis, so "(FFFI)V" gives three float zeros and an int zero.
    // Other letters add nothing, and a method taking a boolean would come out one argument short.
    for (const char* letter = method.descriptor + 1; *letter != ')'; ++letter) {
        if (*letter == 'I') args.emplace_back(0);
        if (*letter == 'F') args.emplace_back(0.0f);
    }
    return args;
}

using JniHostTest = JvmTest;

} // namespace

TEST_F(JniHostTest, SendsEveryKindOfValueInDescriptorOrderAndReturnsTheIntAnswer) {
    JavaHost java("recording");
    java.setAnswer("hasNative", 2);
    java.setAnswer("SetUmengWin", -7);
    // Declared after java and so destroyed before it, while the class loader reference is still
    // valid.
    px::JniStaticMethods host(testJvm(), java.classLoader());

    EXPECT_EQ(host.call(strPackNameSDK, "on_ShowNativeAd", "(FFFI)V", {0.5f, 0.1f, 0.0625f, 3}), 0);
    EXPECT_EQ(host.call(strPackNameSDK, "hasNative", "(I)I", {4}), 2);
    // This call goes to the activity class, yet its answer was set through the bridge class and
    // its line is read back from there: the recording variant keeps one record for both.
    EXPECT_EQ(host.call(strPackNameActivity, "SetUmengWin", "(II)I", {12, 1}), -7);
    // The only call here with booleans, mixed with an int so that a wrong order would show in the
    // recorded text.
    EXPECT_EQ(host.call(strPackNameSDK, "probeFlags", "(ZIZ)V", {true, 5, false}), 0);
    EXPECT_THAT(java.takeCalls(), ElementsAre("on_ShowNativeAd(0.5,0.1,0.0625,3)", "hasNative(4)",
                                              "SetUmengWin(12,1)", "probeFlags(true,5,false)"));
    EXPECT_THAT(px::takeLogLines(), testing::IsEmpty());
}

TEST_F(JniHostTest, ArgumentsThatDoNotFitTheDescriptorNeverReachJava) {
    JavaHost java("recording");
    px::JniStaticMethods host(testJvm(), java.classLoader());

    // An empty optional, not 0, tells the caller that no answer came from Java.
    EXPECT_EQ(host.call(strPackNameSDK, "hasNative", "(I)I", {0.5f}), std::nullopt);
    EXPECT_EQ(host.call(strPackNameSDK, "hasNative", "(I)I", {}), std::nullopt);
    EXPECT_THAT(java.takeCalls(), testing::IsEmpty());
    EXPECT_THAT(px::takeLogLines(),
                ElementsAre(HasSubstr("arguments do not fit"), HasSubstr("arguments do not fit")));
}

// The bridge class exists without methods; the activity class does not exist at all.
TEST_F(JniHostTest, AHostWithoutTheMethodsAnswersNothingWithOneLogLinePerCall) {
    JavaHost java("bare");
    px::JniStaticMethods host(testJvm(), java.classLoader());

    // Each listed method is called with arguments that fit, so a refusal can only come from the
    // missing method or class.
    for (const HostMethod& method : host_method::all) {
        EXPECT_EQ(host.call(method.classPath, method.name, method.descriptor, zerosFor(method)), std::nullopt)
            << method.name;
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        EXPECT_FALSE(testEnv()->ExceptionCheck()) << method.name;
    }
    const auto lines = px::takeLogLines();
    // Stops the test unless there is exactly one line per call.
    ASSERT_EQ(lines.size(), host_method::all.size());
    EXPECT_THAT(lines, testing::Contains(
                           HasSubstr("no static method com/quillnest/pomelix/TarnAdSDK.hasNative(I)I")));
    EXPECT_THAT(lines, testing::Contains(HasSubstr("class com/quillnest/pomelix/MainActivity not found")));
}

TEST_F(JniHostTest, AThrowingHostMethodIsClearedAndLoggedAndTheNextCallStillWorks) {
    JavaHost java("throwing");
    px::JniStaticMethods host(testJvm(), java.classLoader());

    EXPECT_EQ(host.call(strPackNameSDK, "on_FullScreen", "()V", {}), std::nullopt);
    EXPECT_FALSE(testEnv()->ExceptionCheck());
    // Runs on the same thread right after a throw, so it would fail if the first exception were
    // still pending. Its own message, "bad place 2", shows that the argument arrived.
    EXPECT_EQ(host.call(strPackNameSDK, "hasNative", "(I)I", {2}), std::nullopt);
    EXPECT_FALSE(testEnv()->ExceptionCheck());
    // The throwing variant lacks this method, so the line must name the missing method and not
    // repeat an earlier exception.
    EXPECT_EQ(host.call(strPackNameSDK, "hasVideo", "()I", {}), std::nullopt);
    EXPECT_THAT(
        px::takeLogLines(),
        ElementsAre(HasSubstr("on_FullScreen()V threw java.lang.IllegalStateException: ad network down"),
                    HasSubstr("hasNative(I)I threw java.lang.IllegalArgumentException: bad place 2"),
                    HasSubstr("no static method com/quillnest/pomelix/TarnAdSDK.hasVideo()I")));
}

TEST_F(JniHostTest, ANativeThreadIsAttachedForTheCallAndDetachedAfterIt) {
    JavaHost java("recording");
    java.setAnswer("hasVideo", 1);
    px::JniStaticMethods host(testJvm(), java.classLoader());

    std::optional<int> answer;
    // Starts as the opposite of the expected value, so JNI_EDETACHED can only come from the GetEnv
    // call in the thread.
    jint stateAfter = JNI_OK;
    std::thread([&] {
        answer = host.call(strPackNameSDK, "hasVideo", "()I", {});
        void* env = nullptr;
        // GetEnv reports the state of the calling thread without attaching it, so it has to run
        // inside the thread, after the call.
        stateAfter = testJvm()->GetEnv(&env, JNI_VERSION_1_6);
    }).join();

    EXPECT_EQ(answer, 1);
    EXPECT_EQ(stateAfter, JNI_EDETACHED);
    EXPECT_THAT(java.takeCalls(), ElementsAre("hasVideo()"));
}

// FindClass on such a thread only sees the system classes; the application's loader sees the host.
TEST_F(JniHostTest, AThreadAttachedByItsOwnerStaysAttachedAndStillFindsTheHostClasses) {
    JavaHost java("recording");
    java.setAnswer("hasMore", 1);
    px::JniStaticMethods host(testJvm(), java.classLoader());

    std::optional<int> answer;
    // Again starts as the opposite of what is expected, as does findClassSawHost below.
    jint stateAfter = JNI_EDETACHED;
    bool findClassSawHost = true;
    std::thread([&] {
        JNIEnv* env = nullptr;
        // A failed ASSERT leaves only the lambda; the checks after the join then fail too, since
        // the starting values are unchanged.
        ASSERT_EQ(testJvm()->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
        findClassSawHost = env->FindClass(strPackNameSDK) != nullptr;
        // The failed FindClass leaves an exception pending, which must go before the host makes
        // its own JNI calls.
        env->ExceptionClear();
        answer = host.call(strPackNameSDK, "hasMore", "()I", {});
        void* current = nullptr;
        stateAfter = testJvm()->GetEnv(&current, JNI_VERSION_1_6);
        // The thread attached itself, so it must detach itself before it ends, and only after its
        // state has been read.
        testJvm()->DetachCurrentThread();
    }).join();

    EXPECT_FALSE(findClassSawHost);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(stateAfter, JNI_OK);
}
