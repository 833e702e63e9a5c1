// The in-process host table: dispatch by name and descriptor, and refusal of calls the JVM would refuse.
#include "host/host_table.h"
#include "platform/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Checks how HostTable picks a handler and when it refuses a call. The fixture registers two
// handlers that count their runs in handled, one answering ten times its argument. Accepted calls
// are checked by answer and count; the refused ones are a parameterised suite on the same fixture,
// each expecting an empty answer, no handler run and one log line.
class HostTableTest : public testing::Test {
  protected:
    void SetUp() override {
        // The log outlives a single test, so leftover lines are dropped before the exact line
        // checks.
        px::takeLogLines();
        table.set(host_method::hasNative, [this](const auto& args) {
            ++handled;
            return std::get<int>(args.at(0)) * 10;
        });
        table.set(host_method::loadAds, [this](const auto&) { return ++handled; });
    }

    HostTable table;
    int handled = 0;
};

} // namespace

TEST_F(HostTableTest, AnswersIntMethodsAndGivesZeroForVoidOnes) {
    EXPECT_EQ(table.call(strPackNameSDK, "hasNative", "(I)I", {4}), 40);
    // The handler returns 2 here, being the second to run, yet a method whose descriptor ends in V
    // must answer 0.
    EXPECT_EQ(table.call(strPackNameSDK, "LoadAds", "()V", {}), 0);
    EXPECT_EQ(handled, 2);
    EXPECT_THAT(px::takeLogLines(), testing::IsEmpty());
}

// One call that must be refused: why becomes the test's name, and logged is a part of the expected
// log line.
struct RefusedCall {
    const char* why;
    const char* classPath;
    const char* method;
    const char* descriptor;
    std::vector<px::HostArg> args;
    const char* logged;
};

class HostTableRefusal : public HostTableTest, public testing::WithParamInterface<RefusedCall> {};

TEST_P(HostTableRefusal, RefusesWithOneLogLineAndNoHandler) {
    const RefusedCall& c = GetParam();
    // An empty optional marks a refusal and stays distinct from the 0 a void method answers.
    EXPECT_EQ(table.call(c.classPath, c.method, c.descriptor, c.args), std::nullopt);
    EXPECT_EQ(handled, 0);
    EXPECT_THAT(px::takeLogLines(), ElementsAre(HasSubstr(c.logged)));
}

// The expected text shows which check refuses. "(F)I" is well formed but not registered, so the
// lookup fails, while "(I)J" is not registered either and is still refused for its shape, before
// the lookup.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostTableRefusal,
    testing::Values(
        RefusedCall{"unknown method", strPackNameSDK, "hasVideo", "()I", {}, "no static method"},
        RefusedCall{"other class", strPackNameActivity, "hasNative", "(I)I", {1}, "no static method"},
        RefusedCall{"other descriptor", strPackNameSDK, "hasNative", "(F)I", {1.0f}, "no static method"},
        RefusedCall{"float for int", strPackNameSDK, "hasNative", "(I)I", {1.0f}, "arguments do not fit"},
        RefusedCall{"bool for int", strPackNameSDK, "hasNative", "(I)I", {true}, "arguments do not fit"},
        RefusedCall{"too few", strPackNameSDK, "hasNative", "(I)I", {}, "arguments do not fit"},
        RefusedCall{"too many", strPackNameSDK, "hasNative", "(I)I", {1, 2}, "arguments do not fit"},
        RefusedCall{"long result", strPackNameSDK, "hasNative", "(I)J", {1}, "arguments do not fit"},
        RefusedCall{"no parentheses", strPackNameSDK, "LoadAds", "V", {}, "arguments do not fit"},
        RefusedCall{"object parameter",
                    strPackNameSDK,
                    "LoadAds",
                    "(Ljava/lang/String;)V",
                    {},
                    "arguments do not fit"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "float for
        // int" becomes "float_for_int". Names must also be unique, so no two cases may share a
        // why.
        std::string name = info.param.why;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });
