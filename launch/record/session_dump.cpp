// Builds dump lines for the scenario runner and the session recorder alike, so the two always compare.
#include "launch/record/session_dump.h"

#include <cmath>

#include "launch/record/board_dump.h"
#include "launch/record/scene_query.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings_store.h"

namespace sim {

namespace {

// Gathers one JSON line about the running game: screen, dialogs, time, the board's fields when a
// board runs, then sounds, host calls, log and settings. Building a line has an effect: the
// started sounds and the log lines are taken out of their stores, so two dumps in a row do not
// report the same ones twice. Host calls and settings are handed in by the caller.
constexpr double kStepsPerSecond = 60;

} // namespace

nlohmann::ordered_json dumpLine(px::Engine& engine, const std::vector<std::string>& hostCalls,
                                const std::map<std::string, int>& settings) {
    nlohmann::ordered_json line;
    // The null stays when no scene runs; a scene without a layer is named by its own class.
    line["scene"] = nullptr;
    if (const px::Node* screen = runningScreen())
        line["scene"] = className(*screen);
    else if (const px::Scene* scene = engine.director().getRunningScene())
        line["scene"] = className(*scene);
    nlohmann::ordered_json dialogs = nlohmann::ordered_json::array();
    for (const px::Node* dialog : openDialogs())
        dialogs.push_back(className(*dialog));
    line["dialogs"] = std::move(dialogs);
    // Whole steps, so the time reads 2.0167 rather than the float sum of 121 steps.
    const auto steps = static_cast<double>(engine.director().getFrameCount());
    // Rounded to four decimals: 121 / 60 is 2.01666..., times 10000 rounds to 20167, which gives
    // 2.0167.
    line["time"] = std::round(steps / kStepsPerSecond * 10000) / 10000;
    if (const GameScene* board = runningBoard()) addBoardFields(line, *board);
    line["sounds"] = engine.sound().takeStarted();
    line["host"] = hostCalls;
    line["log"] = px::takeLogLines();
    line["settings"] = settings;
    return line;
}

std::map<std::string, int> latestSettings(const std::vector<px::SettingsWrite>& writes) {
    std::map<std::string, int> latest;
    // A later write replaces an earlier one, so the writes must come oldest first: a=1, b=5, a=0
    // ends as a=0, b=5.
    for (const px::SettingsWrite& write : writes)
        latest[write.key] = write.value;
    return latest;
}

} // namespace sim
