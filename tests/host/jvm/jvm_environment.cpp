// Starts the test JVM once per process through the invocation API, which allows no second one.
#include "jvm/jvm_environment.h"

#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

JavaVM* vm = nullptr;
JNIEnv* env = nullptr;
int jniWarnings = 0;
bool warnsOfLocalRefs = false;

// Everything the JVM prints passes here, so its JNI checker's complaints can fail the test that caused them.
jint printFromJvm(FILE* stream, const char* format, va_list args) {
    char text[1024];
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(text, sizeof text, format, copy);
    va_end(copy);
    // Any warning: "WARNING in native method" for misuse, "WARNING: JNI local refs: N, exceeds capacity"
    // for leaked references, and whatever else the checker finds.
    if (std::strstr(text, "WARNING")) ++jniWarnings;
    return std::vfprintf(stream, format, args);
}

class JvmEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        // -Xcheck:jni makes the JVM report JNI misuse (unchecked exceptions, bad references).
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Djava.class.path="), nullptr},
                                  {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&printFromJvm)}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = std::size(options);
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        void* created = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, &created, &args), JNI_OK) << "cannot start the test JVM";
        env = static_cast<JNIEnv*>(created);
        // A leak of our own making, once, to learn whether the checker reports one.
        ASSERT_EQ(env->PushLocalFrame(4), 0);
        for (int i = 0; i < 40; ++i)
            env->NewStringUTF("leaked");
        env->PopLocalFrame(nullptr);
        warnsOfLocalRefs = jniWarnings > 0;
        jniWarnings = 0;
    }

    void TearDown() override {
        if (vm) vm->DestroyJavaVM();
        vm = nullptr;
        env = nullptr;
    }
};

// gtest owns registered environments.
[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new JvmEnvironment);

} // namespace

JavaVM* testJvm() {
    return vm;
}
JNIEnv* testEnv() {
    return env;
}
bool jvmWarnsOfLocalRefs() {
    return warnsOfLocalRefs;
}

void JvmTest::SetUp() {
    px::takeLogLines();
    warningsBefore_ = jniWarnings;
}

void JvmTest::TearDown() {
    EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
    EXPECT_EQ(jniWarnings, warningsBefore_) << "the JVM warned";
}

int JvmTest::takeWarnings() {
    const int warnings = jniWarnings - warningsBefore_;
    warningsBefore_ = jniWarnings;
    return warnings;
}
