// Each start opens its screen, and the host commands change what the game's host calls reach.
#include <gtest/gtest.h>

#include "script_run.h"

namespace {

// Runs scripts that end in a dump and reads the scene, dialogs and host fields of its JSON. The
// table gives each script the scene it should end in; some rows wait or tap first, so they also
// cover the way from one screen to the next. The host tests run nearly the same script twice and
// compare the recorded calls, so a difference can only come from the host command.
struct Opening {
    const char* script;
    const char* scene;
};

class StartCommand : public testing::TestWithParam<Opening> {};

TEST_P(StartCommand, OpensItsScreen) {
    // The table's scripts have no final newline, so one is added here to keep dump on its own
    // line.
    const ScriptRun run = runScript(std::string(GetParam().script) + "\ndump\n");
    // The message is built only when the check fails, so errors.front() is not reached for a
    // script without errors.
    ASSERT_EQ(run.status, 0) << run.errors.front();
    EXPECT_EQ(run.dump(0)["scene"], GetParam().scene);
    EXPECT_EQ(run.dump(0)["dialogs"], nlohmann::json::array());
}

INSTANTIATE_TEST_SUITE_P(Table, StartCommand,
                         testing::Values(Opening{"start boot", "LoadScene"},
                                         Opening{"start boot\nwait 4", "MenuScene"},
                                         Opening{"start menu", "MenuScene"},
                                         Opening{"start levels", "LevelScene"},
                                         Opening{"set PomelixCurrentLevel 5\nstart game", "GameScene"},
                                         Opening{"start levels\ntap 80 620\nwait 1.5", "GameScene"}));

TEST(HostCommand, TheTestHostRecordsCallsAndNoHostHasNone) {
    const ScriptRun recorded = runScript("start boot\ndump\n");
    EXPECT_EQ(recorded.dump(0)["host"], nlohmann::json::array({"on_FullScreen()"}));

    const ScriptRun none = runScript("host none\nstart boot\ndump\n");
    EXPECT_EQ(none.dump(0)["host"], nlohmann::json::array());
}

TEST(HostCommand, AnswersReachTheGame) {
    // The pause dialog asks for its native ad and takes the layout with the ad only when one exists.
    const std::string pause = "set PomelixCurrentLevel 2\nstart game\nsettle\nkey 6\nwait 1\ndump\n";
    const ScriptRun without = runScript(pause);
    const ScriptRun with = runScript("host hasNative 1\n" + pause);
    // The call list is searched as text, so the name is found whatever arguments were recorded
    // with it.
    const auto calls = [](const ScriptRun& run) { return run.dump(0)["host"].dump(); };
    EXPECT_EQ(calls(without).find("on_ShowNativeAd"), std::string::npos) << calls(without);
    EXPECT_NE(calls(with).find("on_ShowNativeAd"), std::string::npos) << calls(with);
}

} // namespace
