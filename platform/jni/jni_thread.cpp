// Attaches and detaches the calling thread around host calls made from native threads.
#include "platform/jni/jni_thread.h"

#include "platform/core/log.h"

namespace px {
namespace {

// AttachCurrentThread takes void** in the JDK's jni.h and JNIEnv** in Android's; this fits either.
struct EnvOut {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }
    operator void**() const { return reinterpret_cast<void**>(env); }
};

} // namespace

JniThread::JniThread(JavaVM* vm) : vm_(vm) {
    void* env = nullptr;
    const jint state = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
    } else if (state == JNI_EDETACHED) {
        if (vm_->AttachCurrentThread(EnvOut{&env_}, nullptr) == JNI_OK) {
            attached_ = true;
        } else {
            env_ = nullptr;
            log("jni: cannot attach the calling thread");
        }
    } else {
        log("jni: the virtual machine does not offer JNI 1.6 (GetEnv gave %d)", static_cast<int>(state));
    }
}

JniThread::~JniThread() {
    if (attached_) vm_->DetachCurrentThread();
}

} // namespace px
