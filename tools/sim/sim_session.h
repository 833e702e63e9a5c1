// One run of the game under a script: the engine (headless, or the window of a replay), the test host and
// the fingers. Commands that take time hold the session until the clock has moved on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/engine.h"
#include "tools/sim/fingers.h"
#include "tools/sim/sim_command.h"
#include "tools/sim/sim_options.h"

class PomelixApp;
class RecordingHost;

namespace sim {

class SimSession {
  public:
    // A headless engine of its own. Dump lines go to `dumps`, flushed one by one so that a player reading
    // them can answer.
    SimSession(const SimOptions& options, std::ostream& dumps);
    // On the engine that exists, whose backend makes the view (a replay shown in the window).
    SimSession(std::optional<uint32_t> seed, std::ostream& dumps);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    px::Engine& engine() { return engine_; }

    // Carries the command out, stepping the engine's frame loop while it holds; what kept it from
    // acting, when something did. At the headless default of 60 frames a second each frame is one step.
    std::optional<std::string> run(const Command& command);
    // Starts the command without stepping: one that takes time leaves the session holding.
    std::optional<std::string> begin(const Command& command);
    // Whether the command begun last still waits for the clock; asked before every step. A wait that
    // could not end well (a board still busy when settle gives up) ends the hold and sets `problem`.
    bool holding(std::optional<std::string>& problem);

  private:
    using Result = std::optional<std::string>;
    // Until the step count reaches `untilStep`; `settle` ends it early once the board is at rest.
    struct Hold {
        uint64_t untilStep = 0;
        bool settle = false;
        std::string name;
    };

    Result set(const Command& command);
    Result overrideLevel(const Command& command);
    Result start(const Command& command);
    Result piece(const Command& command);
    Result wait(const Command& command);
    Result settle(const Command& command);
    Result drag(const Command& command);
    Result down(const Command& command);
    Result move(const Command& command);
    Result up(const Command& command);
    Result tap(const Command& command);
    Result key(const Command& command);
    Result click(const Command& command);
    Result swipe(const Command& command);
    Result host(const Command& command);
    Result videoOk(const Command& command);
    Result screenshot(const Command& command);
    Result dump(const Command& command);
    Result at(const Command& command);
    Result seed(const Command& command);
    Result frame(const Command& command);
    Result touch(const Command& command);
    Result expect(const Command& command);

    void makeView();
    void holdFor(uint64_t steps, bool settle = false, const std::string& name = {});
    uint64_t steps() const;
    void loadSheetsOnce();
    // The world point at the centre of a board cell; empty without a board scene.
    std::optional<px::Vec2> cellPoint(Cell cell) const;
    void installRecordingHost();
    std::vector<std::string> takeHostCalls();

    std::optional<uint32_t> seed_;
    std::ostream& dumps_;
    std::unique_ptr<px::Engine> ownEngine_; // the headless engine, when the session made it
    px::Engine& engine_;
    std::optional<Hold> hold_;
    nlohmann::ordered_json lastDump_;
    std::unique_ptr<PomelixApp> app_;
    RecordingHost* recorder_ = nullptr;  // the engine's host while it is the recording one
    std::vector<std::string> hostCalls_; // calls taken from a host before it was replaced
    Fingers fingers_;
    bool sheetsLoaded_ = false;
    bool started_ = false; // a `start` has run: the frame is fixed from then on
};

} // namespace sim
