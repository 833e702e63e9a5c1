// A headless engine for tests: virtual-clock stepping, touches and keys through the real input path.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/core/geometry.h"

namespace px {
class HeadlessBackend;
class Scene;
struct SettingsWrite;
} // namespace px

namespace px::testing {

class HeadlessGame {
  public:
    static constexpr float kFrame = 1.0f / 60;

    // An engine with the headless backend (frame in pixels), the game's content folder and memory settings.
    explicit HeadlessGame(Size frame = {480, 800});
    ~HeadlessGame();

    Engine& engine() { return engine_; }
    HeadlessBackend& backend();

    // Runs the scene (a fresh empty one when null) and steps one frame so it is the running scene.
    Scene* runScene(Scene* scene = nullptr);

    void stepFrames(int frames);
    // Whole frames of 1/60 s, rounded to the nearest frame.
    void advance(float seconds);

    // World (design) coordinates, y up; the same entry points the SDL backend calls.
    void touchDown(int id, Vec2 world);
    void touchMove(int id, Vec2 world);
    void touchUp(int id, Vec2 world);
    void tap(Vec2 world, int id = 0);
    void keyRelease(int keyCode);

    // Effect and music files started since the last call.
    std::vector<std::string> takeSounds();
    // Every accepted settings write so far.
    const std::vector<SettingsWrite>& settingsWritten();
    // Log lines since the last call (or since the game was made).
    std::vector<std::string> takeLog();

  private:
    Engine engine_;
};

} // namespace px::testing
