// The headless test engine.
#include "headless_game.h"

#include <cmath>

#include "platform/app/director.h"
#include "platform/app/frame_loop.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/event_dispatcher.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings_store.h"

namespace px::testing {
namespace {

// Builds an engine on a HeadlessBackend and drives it by hand, so a test decides when each frame
// runs. The constructor gives the director a view and a 480 x 800 design size; after that a test
// runs a scene, sends touches or keys straight to the event dispatcher and steps frames. Sending
// input does not step a frame, so whatever the game does over time needs stepFrames or advance
// afterwards.
EngineOptions headlessOptions(Size frame) {
    EngineOptions options;
    options.contentRoot = POMELIX_CONTENT_DIR;
    options.backend = std::make_unique<HeadlessBackend>(frame);
    return options;
}

} // namespace

HeadlessGame::HeadlessGame(Size frame) : engine_(headlessOptions(frame)) {
    // Drops log lines gathered up to here, the engine's own start included, so takeLog begins with
    // what the test causes.
    takeLogLines();
    auto& director = engine_.director();
    director.setView(engine_.backend().createView("Pomelix"));
    director.setDesignResolution({480, 800}, FitPolicy::ShowAll);
}

HeadlessGame::~HeadlessGame() = default;

HeadlessBackend& HeadlessGame::backend() {
    // The cast holds because headlessOptions gives the engine no other kind of backend.
    return static_cast<HeadlessBackend&>(engine_.backend());
}

// A null scene is replaced by an empty one, and one frame is run before the scene is returned.
Scene* HeadlessGame::runScene(Scene* scene) {
    if (!scene) scene = Scene::create();
    engine_.director().replaceScene(scene);
    stepFrames(1);
    return scene;
}

void HeadlessGame::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_.loop().runOneFrame();
}

void HeadlessGame::advance(float seconds) {
    // Rounds to the nearest frame, since a quotient such as 29.9999 would lose a frame if cut off.
    stepFrames(int(std::lround(seconds / kFrame)));
}

void HeadlessGame::touchDown(int id, Vec2 world) {
    engine_.events().touchBegan(id, world);
}

void HeadlessGame::touchMove(int id, Vec2 world) {
    engine_.events().touchMoved(id, world);
}

void HeadlessGame::touchUp(int id, Vec2 world) {
    engine_.events().touchEnded(id, world);
}

// Both touches arrive with no frame between them.
void HeadlessGame::tap(Vec2 world, int id) {
    touchDown(id, world);
    touchUp(id, world);
}

void HeadlessGame::keyRelease(int keyCode) {
    engine_.events().keyReleased(keyCode);
}

std::vector<std::string> HeadlessGame::takeSounds() {
    return engine_.sound().takeStarted();
}

const std::vector<SettingsWrite>& HeadlessGame::settingsWritten() {
    return engine_.settings().writes();
}

std::vector<std::string> HeadlessGame::takeLog() {
    return takeLogLines();
}

} // namespace px::testing
