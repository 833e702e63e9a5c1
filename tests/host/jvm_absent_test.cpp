// Stands in for the JNI tests on machines without a JDK, so the skip shows in the test report.
#include <gtest/gtest.h>

TEST(HostJni, NeedsAJdk) {
    GTEST_SKIP()
        << "no JDK found (jni.h, libjvm and javac): install openjdk-17-jdk-headless to run the JNI tests";
}
