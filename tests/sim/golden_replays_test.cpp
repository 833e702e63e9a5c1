// Sessions recorded from the desktop window replay to the states they recorded. With POMELIX_RECORD_REPLAYS
// set, each is first recorded again: its plan played by mouse in the window, its file written over the
// checked-in one (look at the difference before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "launch/desktop_options.h"
#include "launch/desktop_run.h"
#include "launch/progress/settings_keys.h"
#include "platform/storage/settings_store.h"
#include "script_run.h"
#include "window_driver.h"

namespace {

struct Replay {
    const char* name;
    uint32_t seed;
    int openLevels; // levels 1 to this one open in the settings the session starts from
    const char* plan;
};

const Replay kReplays[] = {
    // Start-up, menu, level select, level 1's tutorial to the win and its bonus, level 2 until a pause
    // and back to the level select.
    {"journey", 7, 1,
     "wait 1.5\nclick btPlay\nwait 0.6\ntap 80 620\nwait 1.5\nsettle\n"
     "drag 3,5 4,5 5,5\nsettle\ndrag 2,3 2,2 3,3 4,2 5,3 6,2 6,3\nsettle\n"
     "drag 2,3 3,3 3,4 4,3 5,2 5,3 6,3 6,4 6,5 5,6 6,6\nsettle\n"
     "drag 2,2 2,3 2,4 3,5 3,4 4,3 3,2 4,2 5,2 5,3 6,3 6,4 5,4 4,5 5,6\nsettle\nwait 1.5\n"
     "click btNext\nwait 1.5\nsettle\nlink\nsettle\nlink\nsettle\nclick btPause\nwait 0.8\n"
     "click btMenu\nwait 1\nquit\n"},
    // Level 7's three kinds give long links that award boosters; linked again they set each other off, and
    // the win bonus fires the rest.
    {"booster_chain", 11, 7,
     "wait 1.5\nclick btPlay\nwait 0.6\ntap 290 510\nwait 1.5\nsettle\n"
     "link\nsettle\nlink\nsettle\nlink\nsettle\nlink\nsettle\nlink\nsettle\nlink\nsettle\nlink\nsettle\n"
     "link\nsettle\nwait 0.5\nquit\n"},
    // A timed level, level 8: the clock starts with the first link; the goals are met with seconds left,
    // which the bonus pays out.
    {"timed_level", 16, 8,
     "wait 1.5\nclick btPlay\nwait 0.6\ntap 395 510\nwait 1.5\nsettle\n"
     "link\nwait 2\nlink\nwait 2\nlink\nwait 2\nlink\nwait 2\nlink\nwait 2\nlink\nwait 2\n"
     "link\nwait 2\nlink\nwait 2\nlink\nwait 2\nlink\nwait 2\nlink\nwait 2\nlink\nwait 2\n"
     "link\nwait 2\nlink\nwait 2\nlink\nwait 2\nlink\nwait 2\nlink\nwait 2\nlink\nwait 2\n"
     "wait 25\nquit\n"},
};

// Test names and messages show the row's name, not its bytes.
void PrintTo(const Replay& replay, std::ostream* out) {
    *out << replay.name;
}

std::filesystem::path replayFile(const Replay& replay) {
    return std::filesystem::path(SIM_SCENARIO_DIR).parent_path() / "replays" /
           (std::string(replay.name) + ".sim");
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t expectLines(const std::string& text) {
    size_t count = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        count += line.rfind("expect ", 0) == 0;
    return count;
}

void record(const Replay& replay) {
    const auto settings =
        std::filesystem::path(SIM_ACTUAL_DIR) / (std::string(replay.name) + "_settings.txt");
    std::filesystem::remove(settings);
    {
        px::SettingsStore store(settings);
        for (int level = 2; level <= replay.openLevels; ++level)
            store.setInteger(saved::bestStarsKey(level), level == replay.openLevels ? 0 : 3);
    }
    launch::DesktopOptions options;
    options.record = replayFile(replay);
    options.settingsFile = settings;
    options.seed = replay.seed;
    sim_test::WindowDriver driver(replay.plan);
    ASSERT_EQ(launch::runInWindow(options, POMELIX_CONTENT_DIR, [&driver] { driver.beforeStep(); }), 0);
    EXPECT_TRUE(driver.problems().empty()) << driver.problems().front();
}

class GoldenReplay : public testing::TestWithParam<Replay> {};

TEST_P(GoldenReplay, ReplaysToEveryRecordedState) {
    if (std::getenv("POMELIX_RECORD_REPLAYS")) record(GetParam());
    const std::string recording = readFile(replayFile(GetParam()));
    ASSERT_FALSE(recording.empty()) << replayFile(GetParam());
    const ScriptRun run = runScript(recording, std::nullopt);
    EXPECT_EQ(run.status, 0) << (run.errors.empty() ? "" : run.errors.front());
    EXPECT_EQ(run.dumps.size(), expectLines(recording));
    EXPECT_GE(run.dumps.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenReplay, testing::ValuesIn(kReplays),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
