// The engine object: builds every service, makes itself current and tears the services down in a safe order.
#include "platform/app/engine.h"

#include <cstdlib>

#include "platform/actions/action_manager.h"
#include "platform/app/backend.h"
#include "platform/app/director.h"
#include "platform/app/engine_thread.h"
#include "platform/app/frame_loop.h"
#include "platform/app/notification_center.h"
#include "platform/app/scheduler.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/host/static_methods.h"
#include "platform/input/event_dispatcher.h"
#include "platform/particles/particle_cache.h"
#include "platform/resources/content_files.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "platform/storage/settings_store.h"

namespace px {
namespace {

// The engine in use; one at a time.
Engine* currentEngine = nullptr;

// A host that has no methods: every call is unresolved.
class NoHost : public StaticMethods {
  public:
    std::optional<int> call(const std::string&, const std::string&, const std::string&,
                            const std::vector<HostArg>&) override {
        return std::nullopt;
    }
};

} // namespace

// Members are built in declaration order and destroyed in reverse, so the order here is a rule:
// content and backend come before textures, textures before frames, and backend and director
// before loop, because each later one is constructed from the earlier ones.
struct Engine::Services {
    // Moves the owned parts out of options, so from then on the code must read the backend member,
    // not options.backend, which is already null when textures, sound and loop are built.
    explicit Services(EngineOptions& options)
        : content(std::move(options.contentRoot)), backend(std::move(options.backend)),
          settings(options.settings ? std::move(options.settings) : std::make_unique<SettingsStore>()),
          host(options.host ? std::move(options.host) : std::make_unique<NoHost>()),
          textures(content, backend->deterministicLoading()), frames(content, textures),
          sound(backend->createSoundPlayer()), loop(*backend, director) {}

    ContentFiles content;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<StaticMethods> host;
    ActionManager actions;
    Scheduler scheduler;
    EventDispatcher events;
    NotificationCenter notifications;
    TextureCache textures;
    SpriteFrameCache frames;
    ParticleCache particles;
    std::unique_ptr<SoundPlayer> sound;
    Director director;
    FrameLoop loop;
    // Declared last, so attached state is destroyed first, while the services still exist. Each
    // shared_ptr<void> remembers how to delete the type it was made with.
    std::map<std::type_index, std::shared_ptr<void>> attachments;
};

Engine::Engine(EngineOptions options) {
    if (currentEngine) {
        log("Engine: another engine exists; only one may exist at a time");
        std::abort();
    }
    if (!options.backend) {
        log("Engine: no backend given");
        std::abort();
    }
    // Set before the services are built, so exists() is already true here, but services_ stays
    // null until make_unique returns: a service's constructor must not use the accessors.
    currentEngine = this;
    // Work posted while no engine existed is still in the process-wide list and would otherwise
    // run in this engine's first step.
    dropPostedWork();
    services_ = std::make_unique<Services>(options);
}

Engine::~Engine() {
    // Every service stays reachable while scenes and the objects their call-backs hold are freed.
    Services& s = *services_;
    s.director.end();
    dropPostedWork();
    // Frees what the scene's exit left in the pool while actions, scheduler and events can still
    // be called by destructors.
    AutoreleasePool::current().drain();
    s.actions.clear();
    s.scheduler.clear();
    s.events.clear();
    s.notifications.clear();
    // Clearing the services may let go of further objects, so the pool is emptied again before the
    // caches go.
    AutoreleasePool::current().drain();
    s.frames.removeAll();
    s.particles.clear();
    s.textures.removeAllTextures();
    // From here engine() aborts, so no destructor run by the reset or by the last drain may call
    // it.
    currentEngine = nullptr;
    services_.reset();
    AutoreleasePool::current().drain();
}

// Aborts rather than returning nothing; code that may run without an engine asks exists() first.
Engine& Engine::current() {
    if (!currentEngine) {
        log("Engine: no engine exists");
        std::abort();
    }
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

Director& Engine::director() {
    return services_->director;
}
FrameLoop& Engine::loop() {
    return services_->loop;
}
Scheduler& Engine::scheduler() {
    return services_->scheduler;
}
ActionManager& Engine::actions() {
    return services_->actions;
}
EventDispatcher& Engine::events() {
    return services_->events;
}
NotificationCenter& Engine::notifications() {
    return services_->notifications;
}
TextureCache& Engine::textures() {
    return services_->textures;
}
SpriteFrameCache& Engine::frames() {
    return services_->frames;
}
ParticleCache& Engine::particles() {
    return services_->particles;
}
SoundPlayer& Engine::sound() {
    return *services_->sound;
}
SettingsStore& Engine::settings() {
    return *services_->settings;
}
StaticMethods& Engine::host() {
    return *services_->host;
}
// A type not seen before gets an empty slot, which attached() fills. Map entries don't move, so
// the reference holds even if making one value attaches another type.
std::shared_ptr<void>& Engine::attachment(std::type_index type) {
    return services_->attachments[type];
}
// Null puts the empty host back, so host() has an object to return. The previous host is destroyed
// here, and references to it end.
void Engine::setHost(std::unique_ptr<StaticMethods> host) {
    services_->host = host ? std::move(host) : std::make_unique<NoHost>();
}
Backend& Engine::backend() {
    return *services_->backend;
}
const ContentFiles& Engine::content() const {
    return services_->content;
}

// These shortcuts look the engine up on each call, so they follow a new engine but abort when
// there is none.
Director& director() {
    return engine().director();
}
Scheduler& scheduler() {
    return engine().scheduler();
}
EventDispatcher& events() {
    return engine().events();
}
NotificationCenter& notifications() {
    return engine().notifications();
}
TextureCache& textures() {
    return engine().textures();
}
SpriteFrameCache& frames() {
    return engine().frames();
}
SoundPlayer& sound() {
    return engine().sound();
}
SettingsStore& settings() {
    return engine().settings();
}
StaticMethods& host() {
    return engine().host();
}

} // namespace px
