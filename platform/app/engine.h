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
#include <typeindex>
#include <typeinfo>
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

struct EngineOptions {
    std::filesystem::path contentRoot;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<SettingsStore> settings; // memory-only when null
    std::unique_ptr<StaticMethods> host;     // a host without methods when null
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
    // State that code above the engine keeps for this engine's life, one value of each type T, made
    // (value-initialised) on first use: a fixed seed, a replaced table entry. It goes with the engine,
    // so nothing carries over to the next one; the engine knows nothing of what it holds.
    template <class T> T& attached() {
        std::shared_ptr<void>& slot = attachment(typeid(T));
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

  private:
    std::shared_ptr<void>& attachment(std::type_index type);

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
