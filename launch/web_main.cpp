// The web page's program: the SDL backend on the page's canvas, frames paced by the browser, the saved
// progress in the browser's storage and the host in the page.
#include <memory>
#include <string>

#include <emscripten.h>

#include "board/board_seed.h"
#include "host/page_host.h"
#include "launch/pomelix_app.h"
#include "launch/web_frame_clock.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/storage/settings_store.h"
#include "platform/web/browser_storage.h"
#include "platform/web/frame_pacing.h"
#include "platform/web/page_call.h"
#include "platform/web/page_resize.h"

namespace {

constexpr const char* kSettingsFolder = "/persist";

// Made once the browser has answered about storage, kept for the life of the page.
struct WebGame {
    px::SdlVideo video;
    std::unique_ptr<px::Engine> engine;
    PomelixApp app;
};
std::unique_ptr<WebGame> game;

// The canvas fills the page's safe area (platform/web/page/pomelix-viewport.js): its size in CSS pixels,
// the window size SDL is given.
px::Size viewportSize() {
    return {
        float(EM_ASM_DOUBLE({ return window.pomelix.gameSize ? window.pomelix.gameSize[0] : innerWidth; })),
        float(EM_ASM_DOUBLE({ return window.pomelix.gameSize ? window.pomelix.gameSize[1] : innerHeight; }))};
}

std::unique_ptr<px::SettingsStore> openSettings(const std::string& refusal) {
    if (!refusal.empty()) {
        px::log("settings: the browser keeps no data here (%s); progress lasts until the page closes",
                refusal.c_str());
        return std::make_unique<px::SettingsStore>();
    }
    auto store = std::make_unique<px::SettingsStore>(std::string(kSettingsFolder) + "/settings.txt");
    store->setSavedHook(px::web::keepBrowserFolder);
    return store;
}

void runFrame() {
    const double start = emscripten_get_now();
    game->engine->loop().runOneFrame();
    launch::webFrameClock().count(start, emscripten_get_now());
}

void startGame(const std::string& storageRefusal) {
    game = std::make_unique<WebGame>();
    if (!game->video.ready()) {
        px::log("SDL cannot start its video (%s)", game->video.error().c_str());
        return;
    }
    px::EngineOptions options;
    options.contentRoot = "/content";
    options.backend = std::make_unique<px::SdlBackend>(px::SdlBackendOptions{viewportSize()});
    options.settings = openSettings(storageRefusal);
    options.host = std::make_unique<PageHost>(px::web::callPageHost);
    game->engine = std::make_unique<px::Engine>(std::move(options));
    // A test page (?test&seed=N) fixes the boards' seeds, so that scripted links meet the same pieces.
    if (const int seed = EM_ASM_INT({ return Module.pomelixSeed | 0; }); seed > 0)
        board_seed::fixFirst(*game->engine, uint32_t(seed));
    if (!game->engine->loop().start(game->app)) {
        px::log("The game did not start");
        return;
    }
    px::web::followPageResizes();
    EM_ASM({
        if (Module.pomelixStarted) Module.pomelixStarted();
    });
    px::web::startFrames(runFrame);
}

} // namespace

int main() {
    px::web::openBrowserFolder(kSettingsFolder, startGame);
    return 0;
}
