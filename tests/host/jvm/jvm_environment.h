// The one Java virtual machine of the JNI test program, started before the first test.
#pragma once

#include <jni.h>

// Valid between the environment's set-up and tear-down; the main thread is attached.
JavaVM* testJvm();
JNIEnv* testEnv();
// Complaints of the JVM's JNI checker so far.
int jniWarningCount();
