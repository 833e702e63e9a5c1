// Takes a pending Java exception off the thread, so a failing host never leaves one behind.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace px {

// When an exception is pending: clears it and answers its toString(); nullopt when none was pending.
std::optional<std::string> takeJavaException(JNIEnv* env);

} // namespace px
