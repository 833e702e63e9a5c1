// Building the engine for the desktop and running the start-up handler in it.
#include "launch/desktop_run.h"

#include <chrono>
#include <memory>

#include <SDL.h>

#include "board/board_seed.h"
#include "host/desktop_host.h"
#include "launch/pomelix_app.h"
#include "launch/record/session_recorder.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/app/render_view.h"
#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/host/static_methods.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/storage/settings_store.h"

namespace launch {

namespace {

// Assembles an engine from the options, starts the game in it and drives its loop, either in an
// SDL window until the loop ends or headless for a counted number of steps. Both ways go through
// GameRun, which sets up the optional recorder, the engine, the seed and the view in that order
// before it starts the handler. Settings come from the named file, else the user's folder, else a
// store without a file. Callers must check started() before they touch the engine.
std::unique_ptr<px::SettingsStore> openSettings(const DesktopOptions& options) {
    if (options.settingsFile) return std::make_unique<px::SettingsStore>(*options.settingsFile);
    char* folder = SDL_GetPrefPath("quillnest", "pomelix");
    if (!folder) {
        px::log("No folder for the settings (%s): progress is not kept this time", SDL_GetError());
        return std::make_unique<px::SettingsStore>();
    }
    const std::filesystem::path file = std::filesystem::path(folder) / "settings.txt";
    SDL_free(folder);
    return std::make_unique<px::SettingsStore>(file);
}

// The recorder may be null; otherwise it must outlive the engine, because the host's callback
// keeps the bare pointer.
px::EngineOptions engineOptions(const DesktopOptions& options, const std::filesystem::path& contentDir,
                                std::unique_ptr<px::Backend> backend, sim::SessionRecorder* recorder) {
    px::EngineOptions engine;
    engine.contentRoot = contentDir;
    engine.backend = std::move(backend);
    engine.settings = openSettings(options);
    std::function<void()> videoWatched;
    if (recorder) videoWatched = [recorder] { recorder->videoWatched(); };
    // The quit callback looks the engine up when it is called, since no engine exists yet at this
    // point.
    engine.host = options.withHost ? std::make_unique<DesktopHost>([] { px::engine().loop().quit(); },
                                                                   std::move(videoWatched))
                                   : makeNoHost();
    // Wrapped last, so the recorder also watches the empty host of a run with --host none.
    if (recorder) engine.host = recorder->watchHost(std::move(engine.host));
    return engine;
}

// Keeps the low 32 bits of the milliseconds since the clock's epoch, so the values come round
// again after about 49.7 days.
uint32_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// A run of the game, recorded when asked: the engine on the given backend and the start-up handler.
class GameRun {
  public:
    // A failure leaves started_ false instead of throwing. If the recording cannot be created, the
    // engine is never built and engine() must not be called.
    GameRun(const DesktopOptions& options, const std::filesystem::path& contentDir,
            std::unique_ptr<px::Backend> backend) {
        if (options.record) {
            std::string error;
            recorder_ = sim::SessionRecorder::create(*options.record, error);
            if (!recorder_) {
                px::log("%s", error.c_str());
                return;
            }
        }
        engine_ = std::make_unique<px::Engine>(
            engineOptions(options, contentDir, std::move(backend), recorder_.get()));
        // Recording needs a known seed: the one asked for, else the clock's, written at the top.
        const std::optional<uint32_t> seed =
            options.record ? options.seed.value_or(clockSeed()) : options.seed;
        // Has to come before the start, which may already lead to the first board.
        if (seed) board_seed::fixFirst(*engine_, *seed);
        // The view first, as a phone's host makes it, so that a recording can say its frame.
        engine_->director().setView(engine_->backend().createView("Pomelix"));
        // The seed can be read unchecked here: a recorder exists only when options.record is set,
        // and then the seed always has a value.
        if (recorder_) recorder_->begin(*engine_, *seed, options.withHost);
        if (engine_->loop().start(app_)) {
            started_ = true;
            return;
        }
        px::log("The game did not start");
    }
    // This body runs before the members are destroyed, so the recording ends while the engine
    // still exists. It also ends one whose game failed to start, but skips a run that never got an
    // engine.
    ~GameRun() {
        if (recorder_ && engine_) recorder_->end();
    }

    bool started() const { return started_; }
    px::Engine& engine() { return *engine_; }

  private:
    std::unique_ptr<sim::SessionRecorder> recorder_; // first in, last out: the engine's host reports to it
    std::unique_ptr<px::Engine> engine_;
    PomelixApp app_;
    bool started_ = false;
};

} // namespace

int runInWindow(const DesktopOptions& options, const std::filesystem::path& contentDir,
                std::function<void()> beforeStep) {
    // Declared before the run, so it is destroyed after the engine and the SDL backend.
    px::SdlVideo video;
    if (!video.ready()) {
        px::log("SDL cannot start its video (%s); try --headless", video.error().c_str());
        return 1;
    }
    // Recorded runs load pictures as a replay does, so the screens change at the same steps.
    const bool recording = options.record.has_value();
    GameRun run(options, contentDir,
                std::make_unique<px::SdlBackend>(px::SdlBackendOptions{options.size, recording, true}));
    if (!run.started()) return 1;
    // The hook holds beforeStep by reference, which works because the parameter outlives the run
    // declared in this function.
    if (beforeStep)
        run.engine().loop().setStepHook([&beforeStep] {
            beforeStep();
            return true;
        });
    return run.engine().loop().run();
}

int runHeadless(const DesktopOptions& options, const std::filesystem::path& contentDir) {
    auto backend = std::make_unique<px::HeadlessBackend>(options.size);
    backend->setScreenshotHook(px::writeScreenshotPng);
    GameRun run(options, contentDir, std::move(backend));
    if (!run.started()) return 1;
    px::FrameLoop& loop = run.engine().loop();
    // Counts the loop's steps, not the calls made here. The cast would turn a negative frame count
    // into a huge one, so the length must not be below zero; the parser lets through only 1 or
    // more for --frames.
    while (loop.steps() < uint64_t(options.frames) && !loop.quitting())
        loop.runOneFrame();
    px::Director& director = run.engine().director();
    if (!options.screenshot) return 0;
    // Draws the state after the last step, also when the game quit early; a picture that cannot be
    // written makes the exit code 1.
    if (!director.getView()->screenshot(director.buildDrawList(), director, *options.screenshot)) return 1;
    px::log("Wrote %s after %.2f s of game time", options.screenshot->c_str(), director.getTotalTime());
    return 0;
}

// The text ends with its own line break, so it is printed as it stands.
std::string noDisplayMessage(const std::string& program) {
    return "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open. Run "
           "headless:\n"
           "  " +
           program +
           " --headless --screenshot FILE.png [--frames N | --seconds S]\n"
           "  or under a virtual display: xvfb-run -a -s '-screen 0 1280x1024x24' " +
           program + "\n";
}

} // namespace launch
