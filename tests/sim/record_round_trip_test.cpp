// A session recorded from the desktop replays headless to the state the recording saw: played by synthetic
// SDL mouse events in a real (dummy-driver) window, and cut short by a fatal signal.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "launch/desktop_options.h"
#include "launch/desktop_run.h"
#include "script_run.h"
#include "window_driver.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t countLines(const std::string& text, const std::string& start) {
    size_t count = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        count += line.rfind(start, 0) == 0;
    return count;
}

// One folder per process, so that runs side by side keep their own files.
std::filesystem::path scratch(const std::string& name) {
    const auto dir = std::filesystem::path(SIM_ACTUAL_DIR) / ("recordings-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir / name);
    return dir / name;
}

class RecordRoundTrip : public testing::Test {
  protected:
    RecordRoundTrip() { setenv("SDL_VIDEODRIVER", "dummy", 1), setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~RecordRoundTrip() override { unsetenv("SDL_VIDEODRIVER"), unsetenv("SDL_AUDIODRIVER"); }
};

// Menu, level select, level 1's first hinted link and one found on the board, the pause dialog by the back
// key: every screen gets a checkpoint, and the replay must match each of them.
TEST_F(RecordRoundTrip, AWindowSessionPlayedByMouseReplaysHeadlessToEveryRecordedDump) {
    launch::DesktopOptions options;
    options.record = scratch("round_trip.sim");
    options.settingsFile = scratch("round_trip_settings.txt");
    sim_test::WindowDriver driver("wait 1.5\nclick btPlay\nwait 0.6\ntap 80 620\nwait 1.5\nsettle\n"
                                  "drag 3,5 4,5 5,5\nsettle\nlink\nsettle\nback\nwait 0.5\nquit\n");
    ASSERT_EQ(launch::runInWindow(options, POMELIX_CONTENT_DIR, [&driver] { driver.beforeStep(); }), 0);
    EXPECT_TRUE(driver.problems().empty()) << driver.problems().front();
    EXPECT_TRUE(driver.done());

    const std::string recording = readFile(*options.record);
    EXPECT_GT(countLines(recording, "touch began"), 3u);
    EXPECT_EQ(countLines(recording, "key 6"), 1u);
    const size_t expects = countLines(recording, "expect ");
    EXPECT_GE(expects, 4u) << "menu, level select, board, pause dialog and the end";
    const ScriptRun replay = runScript(recording, std::nullopt);
    EXPECT_EQ(replay.status, 0) << (replay.errors.empty() ? "" : replay.errors.front());
    EXPECT_EQ(replay.dumps.size(), expects);
    ASSERT_FALSE(replay.dumps.empty());
    EXPECT_EQ(replay.dump(replay.dumps.size() - 1)["dialogs"], nlohmann::json::array({"PauseLayer"}));
}

// No sound card and a window of another shape than 480:800 (600 x 960 lays the screens out 500 wide, as a
// window shrunk to fit its display may): the menu's music, started again on the return from the level
// select, and the host's ad places, which are fractions of that layout, replay headless as recorded.
TEST_F(RecordRoundTrip, ASessionWithoutASoundCardInAnotherFrameReplaysInThatFrame) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    launch::DesktopOptions options;
    options.size = {600, 960};
    options.record = scratch("silent_frame.sim");
    options.settingsFile = scratch("silent_frame_settings.txt");
    sim_test::WindowDriver driver("wait 1.5\nclick btPlay\nwait 0.6\nback\nwait 0.6\nclick btPlay\nwait 0.6\n"
                                  "back\nwait 0.5\nquit\n");
    ASSERT_EQ(launch::runInWindow(options, POMELIX_CONTENT_DIR, [&driver] { driver.beforeStep(); }), 0);
    EXPECT_TRUE(driver.problems().empty()) << driver.problems().front();

    const std::string recording = readFile(*options.record);
    EXPECT_EQ(countLines(recording, "frame 600x960"), 1u);
    EXPECT_GE(countLines(recording, "expect "), 4u)
        << "menu, level select, menu again, level select, the end";
    const ScriptRun replay = runScript(recording, std::nullopt);
    EXPECT_EQ(replay.status, 0) << (replay.errors.empty() ? "" : replay.errors.front());
}

// The recorder's handler adds where the run got to and why it stopped; what was written still replays,
// also when the kill lands before the first frame has ended.
TEST_F(RecordRoundTrip, AFatalSignalLeavesAFileThatReplaysAndSaysWhy) {
    const std::pair<int, int> kills[] = {{SIGTERM, 100}, {SIGSEGV, 100}, {SIGTERM, 0}};
    for (const auto& [signal, afterMs] : kills) {
        launch::DesktopOptions options;
        options.headless = true;
        options.frames = std::numeric_limits<int>::max(); // far longer than the test waits
        options.record = scratch("killed_" + std::to_string(signal) + "_" + std::to_string(afterMs) + ".sim");
        options.settingsFile = scratch("killed_settings.txt");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(launch::runHeadless(options, POMELIX_CONTENT_DIR));
        while (readFile(*options.record).find("start boot") == std::string::npos)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        // The signal still ends the process (or the sanitizer's report of it does, with an error status).
        EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == signal : WEXITSTATUS(status) != 0) << status;

        const std::string recording = readFile(*options.record);
        const std::string last = recording.substr(recording.rfind('\n', recording.size() - 2) + 1);
        EXPECT_EQ(last.rfind("# the recorded run was ended by signal " + std::to_string(signal), 0), 0u)
            << last;
        const ScriptRun replay = runScript(recording, std::nullopt);
        EXPECT_EQ(replay.status, 0) << (replay.errors.empty() ? "" : replay.errors.front());
        EXPECT_EQ(replay.dumps.size(), 1u);
    }
}

} // namespace
