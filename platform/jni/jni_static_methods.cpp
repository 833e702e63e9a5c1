// Looks up and calls static host methods over JNI, from whichever thread the game calls on.
#include "platform/jni/jni_static_methods.h"

#include "platform/core/log.h"
#include "platform/host/method_descriptor.h"
#include "platform/jni/jni_exception.h"
#include "platform/jni/jni_thread.h"

#include <algorithm>

namespace px {
namespace {

// Calls static Java methods by name, attaching the calling thread for the length of a call where
// needed. The arguments are checked against the descriptor first; then the class is resolved
// through the loader kept by the constructor, then the method, and toJava converts the arguments
// just before the call. The class lookup, the method lookup and the call itself are each followed
// by takeJavaException, so a Java failure comes back as nullopt with nothing left pending.
jvalue toJava(const HostArg& arg) {
    jvalue value{};
    if (const int* i = std::get_if<int>(&arg)) value.i = *i;
    if (const float* f = std::get_if<float>(&arg)) value.f = *f;
    if (const bool* z = std::get_if<bool>(&arg)) value.z = *z ? JNI_TRUE : JNI_FALSE;
    return value;
}

} // namespace

JniStaticMethods::JniStaticMethods(JavaVM* vm, jobject classLoader) : vm_(vm) {
    JniThread thread(vm_);
    // A global reference stays valid after the constructor returns and on other threads, which a
    // local one would not.
    if (thread.env() && classLoader) loader_ = thread.env()->NewGlobalRef(classLoader);
    if (!loader_) log("jni: no class loader; host calls will do nothing");
}

JniStaticMethods::~JniStaticMethods() {
    if (!loader_) return;
    JniThread thread(vm_);
    if (thread.env()) thread.env()->DeleteGlobalRef(loader_);
}

jclass JniStaticMethods::findClass(JNIEnv* env, const std::string& classPath) const {
    std::string binaryName = classPath;
    // loadClass expects dots where JNI paths have slashes: "com/x/Y" becomes "com.x.Y".
    std::replace(binaryName.begin(), binaryName.end(), '/', '.');
    jmethodID loadClass =
        env->GetMethodID(env->GetObjectClass(loader_), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring name = loadClass ? env->NewStringUTF(binaryName.c_str()) : nullptr;
    auto cls = name ? static_cast<jclass>(env->CallObjectMethod(loader_, loadClass, name)) : nullptr;
    // takeJavaException stands first so that it runs even when the class is null; otherwise the
    // exception would stay pending.
    if (takeJavaException(env) || !cls) {
        log("jni: class %s not found", classPath.c_str());
        return nullptr;
    }
    return cls;
}

std::optional<int> JniStaticMethods::call(const std::string& classPath, const std::string& method,
                                          const std::string& descriptor, const std::vector<HostArg>& args) {
    const std::string name = classPath + "." + method + descriptor;
    const auto result = matchDescriptor(descriptor, args);
    if (!result) {
        log("jni: arguments do not fit %s", name.c_str());
        return std::nullopt;
    }
    if (!loader_) return std::nullopt;
    JniThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) return std::nullopt;
    // Declared after the thread, so it is destroyed first: the frame is popped while the
    // environment is still attached. The class reference from findClass lives in this frame until
    // the call is over.
    JniLocalFrame frame(env);

    jclass cls = findClass(env, classPath);
    if (!cls) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), descriptor.c_str());
    if (takeJavaException(env) || !id) {
        log("jni: no static method %s", name.c_str());
        return std::nullopt;
    }

    std::vector<jvalue> values;
    values.reserve(args.size());
    for (const auto& arg : args)
        values.push_back(toJava(arg));
    int answer = 0;
    if (*result == HostResult::Int) {
        answer = env->CallStaticIntMethodA(cls, id, values.data());
    } else {
        env->CallStaticVoidMethodA(cls, id, values.data());
    }
    if (const auto error = takeJavaException(env)) {
        log("jni: %s threw %s", name.c_str(), error->c_str());
        return std::nullopt;
    }
    return answer;
}

} // namespace px
