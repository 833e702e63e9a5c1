// Clears a pending Java exception and says what it was.
#include "platform/jni/jni_exception.h"

#include "platform/jni/jni_thread.h"

namespace px {

// Reads the pending exception's text inside its own local frame, so the references made here do
// not outlive the call.
std::optional<std::string> takeJavaException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    JniLocalFrame frame(env);
    jthrowable error = env->ExceptionOccurred();
    // Must come before the lookups below: JNI does not allow ordinary calls such as GetMethodID
    // while an exception is pending.
    env->ExceptionClear();

    jmethodID toString = env->GetMethodID(env->GetObjectClass(error), "toString", "()Ljava/lang/String;");
    auto text = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
    // toString() may itself throw or return null.
    if (env->ExceptionCheck() || text == nullptr) {
        env->ExceptionClear();
        return "an exception that cannot describe itself";
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string description = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return description;
}

} // namespace px
