// The recording host: every method known, answers as set, and calls written as a Java host writes them.
#include "host/host_call_text.h"
#include "tools/testkit/recording_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(RecordingHost, KnowsEveryHostMethodAndAnswersWhatItIsTold) {
    RecordingHost host;
    host.setAnswer("hasNative", 2);
    // Driving the loop from the method table means a method added there is covered without
    // touching this test.
    for (const HostMethod& method : host_method::all) {
        std::vector<px::HostArg> args;
        // The walk starts after the opening parenthesis and stops at the closing one, so the
        // return type is not taken for an argument. "(IF)I" would give {1, 0.5f}.
        for (const char* letter = method.descriptor + 1; *letter != ')'; ++letter) {
            if (*letter == 'I') args.emplace_back(1);
            if (*letter == 'F') args.emplace_back(0.5f);
        }
        const int expected = std::string_view(method.name) == "hasNative" ? 2 : 0;
        EXPECT_EQ(host.call(method.classPath, method.name, method.descriptor, args), expected) << method.name;
    }
    EXPECT_EQ(host.calls().size(), host_method::all.size());
    // This ties the order of the table to the order of the recorded calls, and the take must leave
    // the list empty.
    EXPECT_EQ(host.takeCalls().front(), "on_FullScreen()");
    EXPECT_TRUE(host.calls().empty());
}

TEST(HostCallText, WritesValuesCompactly) {
    EXPECT_EQ(formatHostCall("f", {}), "f()");
    EXPECT_EQ(formatHostCall("on_ShowNativeAd", {0.5f, 0.1f, 0.0625f, 1}),
              "on_ShowNativeAd(0.5,0.1,0.0625,1)");
    // A whole float loses its fraction, and a third gets the eight digits needed to read back as
    // the same float.
    EXPECT_EQ(formatHostCall("g", {1.0f, -3, 1.0f / 3, true, false}), "g(1,-3,0.33333334,true,false)");
}
