// The page host: every bridge operation reaches the page under its method's name with its values, and
// the page's answers come back to the game.
#include "host/host_call_text.h"
#include "host/page_host.h"
#include "host/tarn_ad_sdk.h"
#include "host_operation_cases.h"
#include "support/headless_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

// Stands in for the page: records what reaches it, answers by method name.
struct FakePage {
    std::vector<std::string> received;
    std::map<std::string, int> answers;

    PageCall call() {
        return [this](const std::string& name, const std::vector<px::HostArg>& args) {
            received.push_back(formatHostCall(name, args));
            const auto found = answers.find(name);
            return found == answers.end() ? 0 : found->second;
        };
    }
};

} // namespace

TEST(PageHost, EveryOperationReachesThePageWithItsValuesAndTheAnswersComeBack) {
    px::testing::HeadlessGame game;
    FakePage page;
    page.answers = {{"hasNative", 1}, {"hasVideo", 1}, {"hasMore", 3}};
    game.engine().setHost(std::make_unique<PageHost>(page.call()));
    for (const auto& operation : hostOperationCases()) {
        page.received.clear();
        operation.call();
        EXPECT_THAT(page.received, ElementsAre(operation.received)) << operation.name;
    }
    EXPECT_EQ(TarnAdSDK::canNativeAd(3), 1);
    EXPECT_EQ(TarnAdSDK::canPlayVideo(), 1);
    EXPECT_EQ(TarnAdSDK::canMoreTui(), 3);
}
