// How a whole script ends: exit status 2 for bad lines, 1 for commands that could not act, and the
// rest of the script carried out either way.
#include <gtest/gtest.h>

#include "script_run.h"

namespace {

// Runs short broken scripts through runScript and checks the status, the error lines and the dumps
// against each other. Each script mixes bad or powerless commands with good ones, and the good
// ones leave a trace to check: a dump, a moved clock or a stored setting. A runner that stopped at
// the first problem would therefore lose a dump as well as report the wrong errors.
TEST(ScriptStatus, BadLinesAreReportedByNumberAndTheRestStillRuns) {
    const ScriptRun run = runScript("# a broken script\n"
                                    "wait soon\n"
                                    "dump\n"
                                    "frobnicate\n"
                                    "wait 0.5\n"
                                    "dump\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, (std::vector<std::string>{
                              "line 2: wait: expected seconds, 0 to 3600, got \"soon\" (usage: wait SECONDS)",
                              "line 4: unknown command \"frobnicate\""}));
    ASSERT_EQ(run.dumps.size(), 2u);
    // The refused wait adds no time, so the first dump is still at 0 and only the good wait moves
    // the clock.
    EXPECT_EQ(run.dump(0)["time"], 0);
    EXPECT_EQ(run.dump(1)["time"], 0.5);
}

TEST(ScriptStatus, CommandsThatCannotActFailTheScriptWithoutStoppingIt) {
    const ScriptRun run = runScript("piece 1,1 1\n"
                                    "up\n"
                                    "down 2,2\n"
                                    "click btResume\n"
                                    "set PomelixCurrentLevel 2\n"
                                    "dump\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, (std::vector<std::string>{
                              "line 1: piece: no board scene is running (start game first)",
                              "line 2: up: the first finger is not down",
                              "line 3: down: no board scene is running",
                              "line 4: click: no screen is running",
                          }));
    ASSERT_EQ(run.dumps.size(), 1u);
    // Settings can be changed with no scene running, so the fifth line adds no error and its value
    // shows in the dump.
    EXPECT_EQ(run.dump(0)["settings"]["PomelixCurrentLevel"], 2);
}

// Both orders are tried, because a status taken from the first or the last problem alone would
// pass one of them.
TEST(ScriptStatus, AMalformedLineOutweighsAFailedCommand) {
    EXPECT_EQ(runScript("up\nwait x\n").status, 2);
    EXPECT_EQ(runScript("wait x\nup\n").status, 2);
}

TEST(ScriptStatus, AScreenshotThatCannotBeWrittenIsAFailure) {
    const ScriptRun run =
        runScript("set PomelixCurrentLevel 3\nstart game\nscreenshot /no/such/folder/shot.png\n");
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0],
              "line 3: screenshot: could not write /no/such/folder/shot.png (the log says why)");
}

} // namespace
