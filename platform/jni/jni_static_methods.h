// Host calls over JNI: static methods of the application's Java classes, found through its class loader.
#pragma once

#include "platform/host/static_methods.h"

#include <jni.h>

namespace px {

// Classes are resolved through the application's class loader rather than FindClass, which on a
// native thread would only see the system classes. Only the loader is kept; every call looks its
// class and method up again.
class JniStaticMethods final : public StaticMethods {
  public:
    // `classLoader` is a java.lang.ClassLoader reference of any kind; a global reference to it is kept.
    JniStaticMethods(JavaVM* vm, jobject classLoader);
    ~JniStaticMethods() override;
    JniStaticMethods(const JniStaticMethods&) = delete;
    JniStaticMethods& operator=(const JniStaticMethods&) = delete;

    std::optional<int> call(const std::string& classPath, const std::string& method,
                            const std::string& descriptor, const std::vector<HostArg>& args) override;

  private:
    jclass findClass(JNIEnv* env, const std::string& classPath) const;

    JavaVM* vm_;
    jobject loader_ = nullptr;
};

} // namespace px
