// Writes a session as it is played (desktop window or headless) as a scenario script that replays it:
// the seed and the stored settings, every touch, key, host answer and video report at its step, a dump with
// the state it must reach at each new screen and at the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/static_methods.h"

namespace px {
class Engine;
struct InputEvent;
} // namespace px

namespace sim {

class SessionRecorder {
  public:
    // Null, with the reason in `error`, when the file cannot be written.
    static std::unique_ptr<SessionRecorder> create(const std::filesystem::path& file, std::string& error);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // The host the game will talk to, seen by the recorder; before the engine is made.
    std::unique_ptr<px::StaticMethods> watchHost(std::unique_ptr<px::StaticMethods> host);
    // With the engine and its view made, before the start-up routine: fixes the boards' seeds at `firstSeed`
    // and writes the head of the script (seed, settings, frame, host, start); from then on input is
    // recorded.
    void begin(px::Engine& engine, uint32_t firstSeed, bool withHost);
    // The host is about to report a watched video (it does so inside a step).
    void videoWatched();
    // The run is over: the last step, the final dump and the state it must show; the engine is let go.
    // Call it while the engine exists; the recorder itself must outlive the engine, whose host it watches.
    void end();

  private:
    class WatchedHost;

    explicit SessionRecorder(int fd);
    void line(const std::string& text);
    // Later lines run once the replay has done `step` steps.
    void advanceTo(uint64_t step);
    uint64_t steps() const;
    void input(const px::InputEvent& event);
    void hostAnswered(const std::string& method, int answer);
    void hostCalled(std::string call);
    void checkpoint();

    int fd_;
    px::Engine* engine_ = nullptr; // not owned; set by begin()
    uint64_t lastAt_ = 0;
    std::map<std::string, int> answers_; // what the replay's host answers now
    std::vector<std::string> hostCalls_; // since the last dump
    std::map<std::string, int> startSettings_;
    const void* lastScene_ = nullptr; // the running scene at the last checkpoint
    bool ended_ = false;
};

} // namespace sim
