// Saved progress through the runner on a real settings file: a win outlives a game killed during its
// post-win bonus, and the first dump tells what the store said of a damaged file while it loaded.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <thread>

#include "platform/storage/settings_store.h"
#include "platform/storage/settings_text.h"
#include "script_run.h"
#include "tools/sim/scenario_run.h"

namespace {

constexpr uint32_t kSeed = 3;

// One folder per process, so that runs side by side keep their own files.
std::filesystem::path scratch(const std::string& name) {
    const auto dir = std::filesystem::path(SIM_ACTUAL_DIR) / ("saved-progress-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const char* suffix : {"", ".previous", ".corrupt"})
        std::filesystem::remove(dir / (name + suffix));
    return dir / name;
}

sim::SimOptions optionsWith(const std::filesystem::path& settings) {
    sim::SimOptions options;
    options.contentDir = POMELIX_CONTENT_DIR;
    options.seed = kSeed;
    options.settingsFile = settings;
    return options;
}

ScriptRun run(const std::string& script, const std::filesystem::path& settings) {
    return runScript(script, kSeed, 60, settings);
}

// Writes straight to a file and stops the process for good at the end of the first line: the game is frozen
// where it wrote its dump, however slowly the parent comes to kill it.
class FreezeAfterFirstLine : public std::streambuf {
  public:
    explicit FreezeAfterFirstLine(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}

  protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return 0;
        const char byte = static_cast<char>(c);
        if (::write(fd_, &byte, 1) != 1) return traits_type::eof();
        if (byte == '\n')
            for (;;)
                ::pause();
        return c;
    }

  private:
    int fd_;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Level 2 with 20 moves and a goal of three pieces of its first kind: one link wins it, and the 19 moves
// left are paid out over some ten seconds of bonus.
const std::string kLevel = "leveldata 2 3^20#1|1:3@1000\n"
                           "set PomelixCurrentLevel 2\n"
                           "start game\n"
                           "settle\n";

std::string winningLink(int kind) {
    std::string lines;
    for (int c = 2; c <= 4; ++c)
        lines += "piece " + std::to_string(c) + ",4 " + std::to_string(kind) + "\n";
    return lines + "drag 2,4 3,4 4,4\n";
}

TEST(SavedWin, OutlivesAGameKilledDuringThePostWinBonus) {
    const ScriptRun look = runScript(kLevel + "dump\n", kSeed);
    ASSERT_EQ(look.status, 0) << look.errors.front();
    const int kind = look.dump(0)["fruitKinds"][0];

    const auto settings = scratch("killed-in-bonus.txt");
    const auto dumps = scratch("killed-in-bonus.jsonl");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FreezeAfterFirstLine frozen(dumps);
        std::ostream out(&frozen);
        std::istringstream script(kLevel + winningLink(kind) + "wait 2\ndump\n");
        std::ostringstream errors;
        _exit(sim::runScenario(script, out, errors, optionsWith(settings)));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (readFile(dumps).find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself before the kill";
    const nlohmann::json inBonus =
        nlohmann::json::parse(readFile(dumps).substr(0, readFile(dumps).find('\n')));
    ASSERT_EQ(inBonus["levelOver"], true);
    ASSERT_EQ(inBonus["dialogs"], nlohmann::json::array()) << "the win dialog was already open";
    ASSERT_GT(inBonus["movesLeft"].get<int>() + inBonus["busyCount"].get<int>(), 0);

    // The restarted game reads the file it left, intact, with the level won and the next one open.
    const ScriptRun restarted = run("start levels\ndump\n", settings);
    ASSERT_EQ(restarted.status, 0) << restarted.errors.front();
    EXPECT_EQ(restarted.dump(0)["log"], nlohmann::json::array());
    const px::SettingsStore store(settings);
    const int stars = store.getInteger("PomelixXing002Old", -1);
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, inBonus["stars"].get<int>()) << "the stars of the score when the goals were met";
    EXPECT_EQ(store.getInteger("PomelixXing003Old", -1), 0) << "level 3 is open";
    const int score = store.getInteger("PomelixScore002", -1);
    EXPECT_GT(score, 0);
    EXPECT_LE(score, inBonus["score"].get<int>());
    EXPECT_EQ(store.getInteger("PomelixBestScore002", -1), score);
}

// Played to the end, the bonus's score is saved again; winning once more with less keeps the best.
TEST(SavedWin, RisesWithTheBonusAndNeverFalls) {
    const ScriptRun look = runScript(kLevel + "dump\n", kSeed);
    ASSERT_EQ(look.status, 0) << look.errors.front();
    const int kind = look.dump(0)["fruitKinds"][0];
    const auto settings = scratch("won-twice.txt");

    const ScriptRun won = run(kLevel + winningLink(kind) + "settle\ndump\n", settings);
    ASSERT_EQ(won.status, 0) << won.errors.front();
    const nlohmann::json end = won.dump(0);
    ASSERT_EQ(end["dialogs"], nlohmann::json::array({"WinLayer"}));
    const int best = end["score"];
    const int bestStars = end["stars"];
    {
        const px::SettingsStore store(settings);
        EXPECT_EQ(store.getInteger("PomelixScore002", -1), best);
        EXPECT_EQ(store.getInteger("PomelixBestScore002", -1), best);
        EXPECT_EQ(store.getInteger("PomelixXing002Old", -1), bestStars);
    }

    // The same level won on its last move: no bonus, a lower score and no more stars.
    const ScriptRun again =
        run("leveldata 2 3^1#1|1:3@1000\nset PomelixCurrentLevel 2\nstart game\nsettle\n" +
                winningLink(kind) + "settle\ndump\n",
            settings);
    ASSERT_EQ(again.status, 0) << again.errors.front();
    ASSERT_EQ(again.dump(0)["dialogs"], nlohmann::json::array({"WinLayer"}));
    ASSERT_LT(again.dump(0)["score"].get<int>(), best);
    const px::SettingsStore store(settings);
    EXPECT_EQ(store.getInteger("PomelixBestScore002", -1), best);
    EXPECT_EQ(store.getInteger("PomelixXing002Old", -1), bestStars);
    EXPECT_EQ(store.getInteger("PomelixScore002", -1), again.dump(0)["score"].get<int>());
}

// A store whose file was damaged says so while it loads, before any command: that line is in the first
// dump, with the values of the previous store in play.
TEST(SettingsLoad, TheFirstDumpKeepsWhatTheStoreSaidWhileItLoaded) {
    const auto settings = scratch("damaged.txt");
    {
        px::SettingsStore store(settings);
        store.setInteger("PomelixCurrentLevel", 5);
        store.setInteger("PomelixCurrentLevel", 6);
    }
    std::string text = readFile(settings);
    text[text.find("PomelixCurrentLevel 6") + 20] = '7';
    std::ofstream(settings) << text;

    const ScriptRun loaded = run("start game\ndump\n", settings);
    ASSERT_EQ(loaded.status, 0) << loaded.errors.front();
    const nlohmann::json first = loaded.dump(0);
    ASSERT_FALSE(first["log"].empty());
    EXPECT_EQ(first["log"][0], settings.string() +
                                   ": corrupt settings file (checksum mismatch); using the "
                                   "previous store " +
                                   settings.string() +
                                   ".previous, the bad file is kept aside at the next write");
    EXPECT_EQ(first["level"], 5);
}

} // namespace
