// One variant of the Java test host, loaded by a class loader of its own, and the calls that drive it.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

// Variants (folders under tests/host/java): "recording", "bare" (no methods), "throwing".
// A fresh loader per instance gives each test fresh classes, so nothing recorded leaks between tests.
class JavaHost {
  public:
    explicit JavaHost(const std::string& variant);
    ~JavaHost();
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    jobject classLoader() const { return loader_; }

    // The recording variant's controls.
    void setAnswer(const char* method, int value);
    std::vector<std::string> takeCalls();
    // Binds the bridge's native videoOK to `entry` and has Java report a watched video.
    void bindVideoOK(void* entry);
    void reportVideoWatched();
    // A Java thread of the host's calling videoOK over and over; stopping joins it and counts its calls.
    void startReportingFromAnotherThread();
    int stopReporting();

  private:
    jclass bridgeClass() const;
    void callStaticVoid(const char* method);

    jobject loader_ = nullptr;
};
