// A board dialog whose node files are missing from the content: the level's result is still saved and
// the game goes on to the level select with one log line, instead of a dimmed board that takes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/sim/scenario_run.h"

namespace {

namespace fs = std::filesystem;

// The game's content with the named files left out, as links in a fresh folder.
fs::path contentWithout(const std::vector<std::string>& missing, const std::string& name) {
    const fs::path folder = fs::path(SIM_ACTUAL_DIR) / ("content-without-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(POMELIX_CONTENT_DIR)) {
        const std::string file = entry.path().filename().string();
        if (std::find(missing.begin(), missing.end(), file) == missing.end())
            fs::create_symlink(entry.path(), folder / file);
    }
    return folder;
}

struct Case {
    std::string name;
    std::vector<std::string> missing;
    std::string goal;  // of level 2, played in one move on three cells
    std::string setup; // lines before the start
    std::string logged;
    std::string savedKey;
    int savedValue;
};

class DialogBuildFailure : public ::testing::TestWithParam<Case> {};

TEST_P(DialogBuildFailure, SavesTheResultAndGoesOnToTheLevelSelect) {
    const Case& c = GetParam();
    sim::SimOptions options;
    options.contentDir = contentWithout(c.missing, c.name);
    options.seed = 1;
    std::istringstream script(c.setup + "leveldata 2 2^1#1|" + c.goal +
                              "@1000\n"
                              "layout 2 2|2|2^3|2|2^4|2|2\n"
                              "set PomelixCurrentLevel 2\n"
                              "start game\n"
                              "settle\n"
                              "drag 2,2 3,2 4,2\n"
                              "settle\n"
                              "wait 0.1\n"
                              "dump\n");
    std::ostringstream dumps;
    std::ostringstream errors;
    ASSERT_EQ(sim::runScenario(script, dumps, errors, options), 0) << errors.str();
    const nlohmann::json end = nlohmann::json::parse(dumps.str());
    EXPECT_EQ(end["scene"], "LevelScene");
    EXPECT_EQ(std::count(end["log"].begin(), end["log"].end(),
                         c.logged + " could not be built; going on to the level select"),
              1)
        << end["log"].dump();
    EXPECT_EQ(end["settings"][c.savedKey], c.savedValue);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogBuildFailure,
    ::testing::Values(
        Case{"win", {"winNode.csb", "winNodeAd.csb"}, "1:3", "", "the win dialog", "PomelixXing003Old", 0},
        Case{"gameover",
             {"gameOverNode.csb", "gameOverNodeAd.csb"},
             "1:30",
             "",
             "the game-over dialog",
             "PomelixScore002",
             45},
        Case{"video",
             {"videoNode.csb"},
             "1:30",
             "host hasVideo 1\nset PomelixOverCountVideo 2\n",
             "the video offer",
             "PomelixScore002",
             45}),
    [](const auto& info) { return info.param.name; });

} // namespace
