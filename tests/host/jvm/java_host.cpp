// Loads a Java test host from its class folder and talks to it over plain JNI.
#include "jvm/java_host.h"

#include "jvm/jvm_environment.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A failed helper call is a broken fixture, not a finding of the test.
void expectNoException(JNIEnv* env, const char* what) {
    // Most JNI calls may not be made while an exception is pending, so the helpers below run this
    // check after their calls into Java.
    if (!env->ExceptionCheck()) return;
    // Besides printing the stack trace, this clears the pending exception, so JvmTest::TearDown
    // does not report it a second time.
    env->ExceptionDescribe();
    ADD_FAILURE() << "Java exception in the test helper: " << what;
}

// Builds `new URLClassLoader(new URL[] {new File(folder).toURI().toURL()})` step by step. The
// result is a local reference that lives only as long as the caller's frame.
jobject urlClassLoader(JNIEnv* env, const std::string& folder) {
    jclass fileClass = env->FindClass("java/io/File");
    jobject file = env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
                                  env->NewStringUTF(folder.c_str()));
    expectNoException(env, "new File");
    // File.toURI ends the address of an existing directory with a slash, which is how
    // URLClassLoader tells a class folder from a jar.
    jobject uri = env->CallObjectMethod(file, env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;"));
    expectNoException(env, "File.toURI");
    jclass uriClass = env->FindClass("java/net/URI");
    jobject url = env->CallObjectMethod(uri, env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"));
    expectNoException(env, "URI.toURL");
    jclass urlClass = env->FindClass("java/net/URL");
    jobjectArray urls = env->NewObjectArray(1, urlClass, url);
    jclass loaderClass = env->FindClass("java/net/URLClassLoader");
    jobject loader =
        env->NewObject(loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
    expectNoException(env, "new URLClassLoader");
    return loader;
}

} // namespace

JavaHost::JavaHost(const std::string& variant) {
    JNIEnv* env = testEnv();
    // This thread does not return to Java between calls, so local references are freed only by
    // popping a frame. urlClassLoader makes ten, which fit in 16.
    env->PushLocalFrame(16);
    // The global reference must be taken before the pop, which ends the local one.
    loader_ = env->NewGlobalRef(urlClassLoader(env, std::string(POMELIX_HOST_CLASSES_DIR) + "/" + variant));
    env->PopLocalFrame(nullptr);
}

JavaHost::~JavaHost() {
    testEnv()->DeleteGlobalRef(loader_);
}

// Returns a local reference, so callers push a frame first. Repeated calls give the same class, so
// its static state lasts as long as this host.
jclass JavaHost::bridgeClass() const {
    JNIEnv* env = testEnv();
    jmethodID loadClass =
        env->GetMethodID(env->GetObjectClass(loader_), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // loadClass takes the name with dots, unlike FindClass, which wants slashes and would not
    // search this loader.
    auto cls = static_cast<jclass>(
        env->CallObjectMethod(loader_, loadClass, env->NewStringUTF("com.quillnest.pomelix.TarnAdSDK")));
    expectNoException(env, "loading the bridge class");
    return cls;
}

void JavaHost::setAnswer(const char* method, int value) {
    JNIEnv* env = testEnv();
    env->PushLocalFrame(16);
    jclass cls = bridgeClass();
    env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, "setAnswer", "(Ljava/lang/String;I)V"),
                              env->NewStringUTF(method), value);
    expectNoException(env, "setAnswer");
    env->PopLocalFrame(nullptr);
}

std::vector<std::string> JavaHost::takeCalls() {
    JNIEnv* env = testEnv();
    env->PushLocalFrame(16);
    jclass cls = bridgeClass();
    auto joined = static_cast<jstring>(
        env->CallStaticObjectMethod(cls, env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;")));
    expectNoException(env, "takeCalls");
    const char* chars = env->GetStringUTFChars(joined, nullptr);
    // The stream copies the characters, so they can be released at once, while `joined` is still
    // valid.
    std::istringstream lines(chars);
    env->ReleaseStringUTFChars(joined, chars);
    env->PopLocalFrame(nullptr);

    std::vector<std::string> calls;
    // One call per line: "LoadAds()\nhasMore()" gives two entries, and empty text gives none.
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line);
    return calls;
}

void JavaHost::bindVideoOK(void* entry) {
    JNIEnv* env = testEnv();
    env->PushLocalFrame(16);
    // JNINativeMethod has non-const char pointers, hence the casts.
    JNINativeMethod method{const_cast<char*>("videoOK"), const_cast<char*>("()V"), entry};
    // Registration belongs to this loader's class, so each JavaHost needs its own.
    EXPECT_EQ(env->RegisterNatives(bridgeClass(), &method, 1), JNI_OK);
    expectNoException(env, "RegisterNatives");
    env->PopLocalFrame(nullptr);
}

void JavaHost::reportVideoWatched() {
    callStaticVoid("reportVideoWatched");
}

void JavaHost::startReportingFromAnotherThread() {
    callStaticVoid("startReportingFromAnotherThread");
}

int JavaHost::stopReporting() {
    JNIEnv* env = testEnv();
    env->PushLocalFrame(16);
    jclass cls = bridgeClass();
    // A jint is a plain value and outlives the frame.
    const jint reports = env->CallStaticIntMethod(cls, env->GetStaticMethodID(cls, "stopReporting", "()I"));
    expectNoException(env, "stopReporting");
    env->PopLocalFrame(nullptr);
    return reports;
}

// `method` must name a static Java method without parameters or result, as the "()V" lookup
// demands.
void JavaHost::callStaticVoid(const char* method) {
    JNIEnv* env = testEnv();
    env->PushLocalFrame(16);
    jclass cls = bridgeClass();
    env->CallStaticVoidMethod(cls, env->GetStaticMethodID(cls, method, "()V"));
    expectNoException(env, method);
    env->PopLocalFrame(nullptr);
}
