// Timed call-backs keyed by (target, key); the action manager is stepped from here too.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace px {

class Ref;

class Scheduler {
  public:
    ~Scheduler();

    // interval 0: every frame. A call-back fires once per frame at most, when the time since it last
    // fired reaches the interval (with kTimeEpsilon of slack). Rescheduling a key replaces its interval.
    void schedule(const Ref* target, const std::string& key, std::function<void(float)> callback,
                  float interval, bool paused);
    void unschedule(const Ref* target, const std::string& key);
    void unscheduleAll(const Ref* target);
    bool isScheduled(const Ref* target, const std::string& key) const;
    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);

    // A call-back run once on the next update, even while the director is paused (engine work such as
    // delivering loaded textures).
    void performOnNextUpdate(std::function<void()> fn);

    // Seconds of updates before a call-back falls due: 0 for pending work or a per-frame call-back,
    // infinity when nothing is scheduled. `timersRun` false: the director is paused and timers stand still.
    double secondsUntilDue(bool timersRun) const;

    // Fires due call-backs in the order they were scheduled; safe against (un)scheduling from inside.
    void update(float dt);
    void runPending();
    // Drops every timer and pending call-back (the engine is shutting down).
    void clear();

  private:
    struct Timer {
        const Ref* target;
        std::string key;
        std::function<void(float)> callback;
        float interval;
        float elapsed;
        bool paused;
        bool removed;
    };
    Timer* find(const Ref* target, const std::string& key);
    void compact();

    std::vector<Timer> timers_;
    std::vector<std::function<void()>> pending_;
    bool updating_ = false;
};

} // namespace px
