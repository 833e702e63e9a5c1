// Pausing emscripten's main loop at rest and in the background; the page's wake, background and hand-over
// calls (platform/web/page/*.js) reach the game here.
#include "platform/web/frame_pacing.h"

#include <cmath>

#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/web/browser_storage.h"

namespace px::web {
namespace {

// A quiet spell shorter than this is not worth stopping the frames for.
constexpr double kShortestRest = 3 * FrameLoop::kStepSeconds;

std::function<void()> runFrame;
bool resting = false;    // frames stopped until input or the due timer
double restSeconds = 0;  // how long nothing was due when the rest began
long dueTimer = 0;       // emscripten_set_timeout id, 0 for none
bool away = false;       // hidden or handed over: no frames at all
bool handedOver = false; // another tab plays now

void cancelDueTimer() {
    if (dueTimer) emscripten_clear_timeout(dueTimer);
    dueTimer = 0;
}

} // namespace

void wakeFrames() {
    if (!resting || away) return;
    resting = false;
    cancelDueTimer();
    engine().loop().stepQuietSpell(restSeconds);
    emscripten_resume_main_loop();
}

namespace {

void onDue(void*) {
    dueTimer = 0;
    wakeFrames();
}

void frame() {
    runFrame();
    const double quiet = director().getQuietSeconds();
    if (away || !director().isAnimating() || quiet < kShortestRest) return;
    resting = true;
    restSeconds = quiet;
    emscripten_pause_main_loop();
    // Infinite when nothing at all is due: only input brings the frames back.
    if (std::isfinite(quiet)) dueTimer = emscripten_set_timeout(onDue, quiet * 1000, nullptr);
}

void setAway(bool hidden) {
    if (hidden == away) return;
    away = hidden;
    engine().loop().setInBackground(hidden);
    if (hidden) {
        cancelDueTimer();
        Mix_Pause(-1);
        Mix_PauseMusic();
        emscripten_pause_main_loop();
        return;
    }
    Mix_Resume(-1);
    Mix_ResumeMusic();
    resting = false;
    director().setNeedsRedraw();
    emscripten_resume_main_loop();
}

} // namespace

void startFrames(std::function<void()> frameRoutine) {
    runFrame = std::move(frameRoutine);
    emscripten_set_main_loop(frame, 0, false);
}

} // namespace px::web

extern "C" {

// Input, a resize or a host call-back: frames again if they were stopped at rest.
EMSCRIPTEN_KEEPALIVE void pomelix_web_wake() {
    px::web::wakeFrames();
}

EMSCRIPTEN_KEEPALIVE void pomelix_web_background(int hidden) {
    if (!px::web::handedOver) px::web::setAway(hidden != 0);
}

// Another tab takes the game over: this one stops for good and tells the page once its saves are written.
EMSCRIPTEN_KEEPALIVE void pomelix_web_hand_over() {
    px::web::setAway(true);
    px::web::handedOver = true;
    px::web::whenBrowserFolderKept([] { EM_ASM(Module.pomelixHandedOver && Module.pomelixHandedOver()); });
}

} // extern "C"
