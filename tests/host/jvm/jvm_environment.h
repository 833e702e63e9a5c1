// The one Java virtual machine of the JNI test program, started before the first test.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

// Valid between the environment's set-up and tear-down; the main thread is attached.
JavaVM* testJvm();
JNIEnv* testEnv();
// Whether this JVM's JNI checker warns when a local frame holds more references than it was given room
// for: Debian's OpenJDK 17 does up to 17.0.15 and no longer from 17.0.21 on.
bool jvmWarnsOfLocalRefs();

// Base of every test that calls into Java: fails the test that leaves an exception pending or makes the
// JVM warn about anything, and starts with an empty log.
class JvmTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The JVM's warnings since the test began or the last take; taken ones no longer fail the test.
    int takeWarnings();

  private:
    int warningsBefore_ = 0;
};
