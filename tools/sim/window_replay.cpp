// The window replay is an application of its own: its start-up opens the session, whose script boots
// the game when it says `start boot`.
#include "tools/sim/window_replay.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/app/application.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_backend.h"
#include "tools/sim/scenario_run.h"
#include "tools/sim/script_parser.h"
#include "tools/sim/script_player.h"
#include "tools/sim/sim_session.h"

namespace sim {
namespace {

// Plays a script against the engine from inside its frame loop. replayInWindow opens the file and
// hands the loop a ReplayApp, whose start makes the session, then the player that works on it, and
// hooks the player into the loop's steps. When the loop ends, the player's status becomes the
// return value.
class ReplayApp final : public px::Application {
  public:
    explicit ReplayApp(std::istream& script) : script_(script) {}

    px::SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool start() override {
        session_ = std::make_unique<SimSession>(std::nullopt, std::cout);
        if (!px::director().getView()) return false;
        player_ = std::make_unique<ScriptPlayer>(*session_, script_, std::cerr);
        px::engine().loop().setStepHook([this] {
            // Asking finished first means a player that is done gets no further beforeStep calls.
            if (!player_->finished() && !player_->beforeStep())
                px::log("The replay is over after step %llu; close the window to end",
                        static_cast<unsigned long long>(px::director().getFrameCount()));
            return true; // the game goes on after the script
        });
        return true;
    }
    void enterBackground() override { px::director().stopAnimation(); }
    void enterForeground() override { px::director().startAnimation(); }
    // There is no player until start has got past the view check, so a run without one counts as
    // failed.
    int status() const { return player_ ? player_->status() : kScriptFailed; }

  private:
    std::istream& script_;
    std::unique_ptr<SimSession> session_;
    // Declared after session_ so that it is destroyed first, as it was built on that session.
    std::unique_ptr<ScriptPlayer> player_;
};

// The frame a `frame` line names before the first `start` (a recording's), else `otherwise`: the window
// must be open at it before the script runs.
px::Size scriptFrame(const std::string& text, px::Size otherwise) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto command = parseLine(line, ++number).command;
        if (!command) continue;
        if (command->name == "start") break;
        if (command->name == "frame") return {float(command->numbers[0]), float(command->numbers[1])};
    }
    return otherwise;
}

} // namespace

int replayInWindow(const std::filesystem::path& file, const std::filesystem::path& contentDir,
                   px::Size frame) {
    std::ifstream in(file);
    if (!in) {
        px::log("Cannot read the replay \"%s\"", file.c_str());
        return kScriptMalformed;
    }
    std::stringstream script;
    script << in.rdbuf();
    px::SdlVideo video;
    if (!video.ready()) {
        px::log("SDL cannot start its video (%s)", video.error().c_str());
        return kScriptFailed;
    }
    px::EngineOptions options;
    options.contentRoot = contentDir;
    // Memory settings: a replay starts from the script's and must not touch the player's progress.
    options.backend = std::make_unique<px::SdlBackend>(
        px::SdlBackendOptions{scriptFrame(script.str(), frame), true, false});
    px::Engine replaying(std::move(options));
    ReplayApp app(script);
    px::FrameLoop& loop = px::engine().loop();
    if (!loop.start(app)) {
        px::log("The replay has no window to play in");
        return kScriptFailed;
    }
    loop.run();
    loop.setStepHook({});
    return app.status();
}

} // namespace sim
