// Building the engine for the desktop and running the start-up handler in it.
#include "launch/desktop_run.h"

#include <memory>

#include <SDL.h>

#include "host/desktop_host.h"
#include "launch/pomelix_app.h"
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

px::EngineOptions engineOptions(const DesktopOptions& options, const std::filesystem::path& contentDir,
                                std::unique_ptr<px::Backend> backend) {
    px::EngineOptions engine;
    engine.contentRoot = contentDir;
    engine.backend = std::move(backend);
    engine.settings = openSettings(options);
    engine.host =
        options.withHost ? std::make_unique<DesktopHost>([] { px::engine().loop().quit(); }) : makeNoHost();
    return engine;
}

// Runs the start-up handler in the loop; false when it failed.
bool startGame(PomelixApp& app) {
    if (px::engine().loop().start(app)) return true;
    px::log("The game did not start");
    return false;
}

} // namespace

int runInWindow(const DesktopOptions& options, const std::filesystem::path& contentDir) {
    px::SdlVideo video;
    if (!video.ready()) {
        px::log("SDL cannot start its video (%s); try --headless", video.error().c_str());
        return 1;
    }
    px::Engine engine(engineOptions(options, contentDir,
                                    std::make_unique<px::SdlBackend>(px::SdlBackendOptions{options.size})));
    PomelixApp app;
    if (!startGame(app)) return 1;
    return engine.loop().run();
}

int runHeadless(const DesktopOptions& options, const std::filesystem::path& contentDir) {
    auto backend = std::make_unique<px::HeadlessBackend>(options.size);
    backend->setScreenshotHook(px::writeScreenshotPng);
    px::Engine engine(engineOptions(options, contentDir, std::move(backend)));
    PomelixApp app;
    if (!startGame(app)) return 1;
    px::FrameLoop& loop = engine.loop();
    while (loop.steps() < uint64_t(options.frames) && !loop.quitting())
        loop.runOneFrame();
    px::Director& director = engine.director();
    if (!options.screenshot) return 0;
    if (!director.getView()->screenshot(director.buildDrawList(), director, *options.screenshot)) return 1;
    px::log("Wrote %s after %.2f s of game time", options.screenshot->c_str(), director.getTotalTime());
    return 0;
}

std::string noDisplayMessage(const std::string& program) {
    return "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open. Run "
           "headless:\n"
           "  " +
           program +
           " --headless --screenshot FILE.png [--frames N | --seconds S]\n"
           "  or under a virtual display: xvfb-run -s '-screen 0 1280x1024x24' " +
           program + "\n";
}

} // namespace launch
