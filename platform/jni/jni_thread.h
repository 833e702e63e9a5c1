// A JNI environment for the calling thread, attaching it to the virtual machine only while needed.
#pragma once

#include <jni.h>

namespace px {

// Attaches the calling thread if the virtual machine does not know it, and detaches it again on
// destruction; a thread that was attached already stays attached.
class JniThread {
  public:
    explicit JniThread(JavaVM* vm);
    ~JniThread();
    JniThread(const JniThread&) = delete;
    JniThread& operator=(const JniThread&) = delete;

    // Null when the thread could not be attached.
    JNIEnv* env() const { return env_; }

  private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Local references made inside its lifetime are freed when it ends, so long-lived Java threads that
// call the host often do not pile them up.
class JniLocalFrame {
  public:
    explicit JniLocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(16) == JNI_OK) {}
    ~JniLocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;

  private:
    JNIEnv* env_;
    bool pushed_;
};

} // namespace px
