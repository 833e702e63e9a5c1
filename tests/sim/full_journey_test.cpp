// A first session played end to end through the runner: start-up, menu, level select, level 1's tutorial
// and win, level 2 lost and retried, then back to the menu. Each dump is a checkpoint of the journey.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "script_run.h"

namespace {

constexpr uint32_t kSeed = 7;

enum Checkpoint : size_t {
    Loading,
    Menu,
    LevelSelect,
    FirstHint,
    SecondHint,
    TutorialDone,
    Won,
    Level2,
    Lost,
    Retried,
    Paused,
    BackToLevels,
    BackToMenu,
    CheckpointCount,
};

const char* const kShots[] = {"journey-menu.png",        "journey-levels.png", "journey-tutorial.png",
                              "journey-tutorial2.png",   "journey-win.png",    "journey-gameover.png",
                              "journey-levels-after.png"};

std::filesystem::path shotsDir() {
    const char* folder = std::getenv("POMELIX_SHOTS_DIR");
    return folder ? folder : SIM_SHOTS_DIR;
}

enum class Shots { Skip, Write };

// The script names its screenshots bare; they belong in the shots folder, not wherever the test runs.
// Only one test writes them, so that test processes run side by side never share a file.
std::string journeyScript(Shots shots) {
    std::ifstream in(std::filesystem::path(SIM_SCENARIO_DIR) / "full_journey.sim");
    std::ostringstream script;
    const std::string shot = "screenshot ";
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(shot)) {
            if (shots == Shots::Skip) continue;
            line = shot + (shotsDir() / line.substr(shot.size())).string();
        }
        script << line << "\n";
    }
    return script.str();
}

// Host calls as sent, except that positions handed to the host (fractions of the screen) are left to the
// layout tests: a call with decimal arguments is reduced to its method name.
std::vector<std::string> hostCalls(const nlohmann::json& dump) {
    std::vector<std::string> calls;
    for (const nlohmann::json& sent : dump["host"]) {
        const auto call = sent.get<std::string>();
        const size_t open = call.find('(');
        calls.push_back(call.find('.') == std::string::npos ? call : call.substr(0, open));
    }
    return calls;
}

bool played(const nlohmann::json& dump, const std::string& sound) {
    const nlohmann::json& sounds = dump["sounds"];
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

class FullJourney : public testing::Test {
  protected:
    static void SetUpTestSuite() { run_ = runScript(journeyScript(Shots::Skip), kSeed); }
    static void TearDownTestSuite() { run_.reset(); }

    void SetUp() override {
        ASSERT_EQ(run_->status, 0);
        ASSERT_TRUE(run_->errors.empty()) << run_->errors.front();
        ASSERT_EQ(run_->dumps.size(), CheckpointCount);
    }

    static nlohmann::json at(Checkpoint checkpoint) { return run_->dump(checkpoint); }

    static inline std::optional<ScriptRun> run_;
};

TEST_F(FullJourney, ScreensAndDialogsFollowThePlayer) {
    struct Expected {
        Checkpoint checkpoint;
        const char* scene;
        std::vector<std::string> dialogs;
    };
    const Expected expected[] = {
        {Loading, "LoadScene", {}},
        {Menu, "MenuScene", {}},
        {LevelSelect, "LevelScene", {}},
        {FirstHint, "GameScene", {}},
        {SecondHint, "GameScene", {}},
        {TutorialDone, "GameScene", {}},
        {Won, "GameScene", {"WinLayer"}},
        {Level2, "GameScene", {}},
        {Lost, "GameScene", {"GameOver"}},
        {Retried, "GameScene", {}},
        {Paused, "GameScene", {"PauseLayer"}},
        {BackToLevels, "LevelScene", {}},
        {BackToMenu, "MenuScene", {}},
    };
    for (const Expected& want : expected) {
        const nlohmann::json dump = at(want.checkpoint);
        EXPECT_EQ(dump["scene"], want.scene) << "checkpoint " << want.checkpoint;
        EXPECT_EQ(dump["dialogs"], want.dialogs) << "checkpoint " << want.checkpoint;
    }
}

TEST_F(FullJourney, Level1IsPlayedThroughItsTutorialToThreeStars) {
    const nlohmann::json first = at(FirstHint);
    EXPECT_EQ(first["level"], 1);
    EXPECT_EQ(first["movesLeft"], 20);
    EXPECT_EQ(first["blPause"], false) << "the intro has released the board";

    // The three-link scores 10 + 15 + 20; the seven-link adds 5k + 5 for k = 1 to 7.
    EXPECT_EQ(at(SecondHint)["score"], 45);
    EXPECT_EQ(at(SecondHint)["movesLeft"], 19);
    EXPECT_EQ(at(TutorialDone)["score"], 220);
    EXPECT_EQ(at(TutorialDone)["movesLeft"], 18);

    const nlohmann::json won = at(Won);
    EXPECT_EQ(won["level"], 1);
    EXPECT_TRUE(won["levelOver"]);
    EXPECT_EQ(won["movesLeft"], 0) << "the moves left are paid out before the dialog";
    EXPECT_GE(won["score"], won["targetScore"]);
    EXPECT_EQ(won["stars"], 3);
    EXPECT_TRUE(played(won, "sound/win.mp3"));
}

TEST_F(FullJourney, Level2IsLostOnItsMovesAndRetriedAfresh) {
    const nlohmann::json start = at(Level2);
    EXPECT_EQ(start["level"], 2);
    EXPECT_EQ(start["movesLeft"], 22);
    EXPECT_EQ(start["score"], 0);

    // Twenty-two three-links at 45 each, below the target of 1200 and short of 30 % of 3400 for a star
    // of the bar (the level keeps the one it starts with).
    const nlohmann::json lost = at(Lost);
    EXPECT_EQ(lost["level"], 2);
    EXPECT_EQ(lost["movesLeft"], 0);
    EXPECT_EQ(lost["score"], 22 * 45);
    EXPECT_FALSE(lost["levelOver"]);
    EXPECT_EQ(lost["stars"], 1);
    EXPECT_EQ(lost["log"].back(), "Game Over TestWin!!");
    EXPECT_TRUE(played(lost, "sound/gameover.mp3"));

    const nlohmann::json retried = at(Retried);
    EXPECT_EQ(retried["level"], 2);
    EXPECT_EQ(retried["movesLeft"], 22) << "one failure gives no extra moves";
    EXPECT_EQ(retried["score"], 0);
    EXPECT_EQ(retried["stars"], 1);
}

TEST_F(FullJourney, HostCallsComeInTheirOrder) {
    struct Expected {
        Checkpoint checkpoint;
        std::vector<std::string> calls;
    };
    const Expected expected[] = {
        {Loading, {"on_FullScreen()"}},
        // No native ad while loading: the frame is placed at the end, then ads load before the menu.
        {Menu,
         {"hasNative(1)", "on_ShowNativeAd", "on_HideNativeAd()", "LoadAds()", "hasMore()", "on_ShowIcon"}},
        {LevelSelect, {"on_HideIconAd()"}},
        {FirstHint, {"hasNative(1)", "on_HideNativeAd()"}},
        {SecondHint, {}},
        {TutorialDone, {}},
        {Won, {"on_ShowWinDlgAd0()", "SetUmengWin(1,1)", "hasNative(3)"}},
        {Level2, {"on_ShowWinDlgAd1()", "on_HideNativeAd()", "hasNative(1)", "on_HideNativeAd()"}},
        // The first failure on a fresh install offers no video, whatever the host has.
        {Lost, {"hasVideo()", "on_ShowFailDlgAd0()", "SetUmengWin(2,0)", "hasNative(4)"}},
        {Retried, {"on_ShowFailDlgAd1()", "on_HideNativeAd()", "hasNative(1)", "on_HideNativeAd()"}},
        {Paused, {"on_ShowPauseDlgAd0()", "hasNative(2)", "on_ShowPauseDlgAd1()"}},
        {BackToLevels, {"on_HideNativeAd()"}},
        {BackToMenu, {"hasMore()", "on_ShowIcon"}},
    };
    for (const Expected& want : expected)
        EXPECT_EQ(hostCalls(at(want.checkpoint)), want.calls) << "checkpoint " << want.checkpoint;
}

TEST_F(FullJourney, MenuMusicStartsOnceAndGoesOn) {
    EXPECT_TRUE(played(at(Menu), "sound/mainmusic.mp3"));
    EXPECT_FALSE(played(at(BackToMenu), "sound/mainmusic.mp3"));
}

TEST_F(FullJourney, ProgressIsSavedAsTheRulesGive) {
    const nlohmann::json won = at(Won);
    const nlohmann::json lost = at(Lost);
    const nlohmann::json launch = {{"PomelixJinDuTiao", 1}, {"PomelixScreenScale", 0}};
    EXPECT_EQ(at(Loading)["settings"], launch);

    nlohmann::json settings = launch;
    settings.update({{"PomelixCurrentLevel", 1},
                     {"PomelixMoveTime", 0},
                     {"PomelixXing001Current", won["stars"]},
                     {"PomelixXing001Old", won["stars"]},
                     {"PomelixXing002Old", 0},
                     {"PomelixScore001", won["score"]},
                     {"PomelixBestScore001", won["score"]}});
    EXPECT_EQ(won["settings"], settings) << "the win saves before the dialog's buttons";

    settings.update({{"PomelixCurrentLevel", 2},
                     {"PomelixXing002Current", lost["stars"]},
                     {"PomelixScore002", lost["score"]},
                     {"PomelixOverCount2", 1},
                     {"PomelixOverCountVideo", 1}});
    EXPECT_EQ(lost["settings"], settings);
    EXPECT_EQ(at(BackToMenu)["settings"], settings) << "retry, pause and the way back save nothing";
}

TEST_F(FullJourney, ScreenshotsAreWrittenAtTheMainCheckpoints) {
    std::filesystem::create_directories(shotsDir());
    for (const char* shot : kShots)
        std::filesystem::remove(shotsDir() / shot);
    const ScriptRun shooting = runScript(journeyScript(Shots::Write), kSeed);
    EXPECT_EQ(shooting.dumps, run_->dumps) << "screenshots take no time and change nothing";
    for (const char* shot : kShots) {
        const std::filesystem::path png = shotsDir() / shot;
        ASSERT_TRUE(std::filesystem::exists(png)) << png;
        EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
    }
}

} // namespace
