// The engine: one object owning every service, reached through px::engine() and the shortcuts below.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// Complete types, so that any code can fill and drop EngineOptions.
#include "platform/app/backend.h"
#include "platform/host/static_methods.h"
#include "platform/storage/settings_store.h"

namespace px {

class ActionManager;
class ContentFiles;
class Director;
class EventDispatcher;
class FrameLoop;
class NotificationCenter;
class ParticleCache;
class Scheduler;
class SoundPlayer;
class SpriteFrameCache;
class TextureCache;

// What tests, replays and the scenario runner fix for one engine's life; empty members leave the game on
// the clock and its compiled-in tables. They go with the engine, so nothing carries over to the next one.
struct RunHooks {
    std::optional<uint32_t> firstSeed;      // boards are seeded firstSeed, firstSeed + 1, ...
    std::function<std::time_t()> wallClock; // the time of day the game reads; the system's when empty
    // Entry texts standing in for compiled-in table entries, by (table, entry number).
    std::map<std::pair<int, int>, std::string> tableEntries;
};

struct EngineOptions {
    std::filesystem::path contentRoot;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<SettingsStore> settings; // memory-only when null
    std::unique_ptr<StaticMethods> host;     // a host without methods when null
    RunHooks hooks;
};

// One engine exists at a time (a test makes a fresh one per case). Destroying it frees every scene,
// texture and listener.
class Engine {
  public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Director& director();
    // Steps and draws the game; the backend drives it.
    FrameLoop& loop();
    Scheduler& scheduler();
    ActionManager& actions();
    EventDispatcher& events();
    NotificationCenter& notifications();
    TextureCache& textures();
    SpriteFrameCache& frames();
    ParticleCache& particles();
    SoundPlayer& sound();
    SettingsStore& settings();
    StaticMethods& host();
    void setHost(std::unique_ptr<StaticMethods> host);
    Backend& backend();
    const ContentFiles& content() const;
    RunHooks& hooks();

  private:
    struct Services;
    std::unique_ptr<Services> services_;
};

inline Engine& engine() {
    return Engine::current();
}
Director& director();
Scheduler& scheduler();
EventDispatcher& events();
NotificationCenter& notifications();
TextureCache& textures();
SpriteFrameCache& frames();
SoundPlayer& sound();
SettingsStore& settings();
StaticMethods& host();

} // namespace px
