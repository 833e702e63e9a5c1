// One run of the game under a script: the engine on the virtual clock, the test host and the fingers.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "tools/sim/fingers.h"
#include "tools/sim/sim_command.h"
#include "tools/sim/sim_options.h"

class PomelixApp;
class RecordingHost;

namespace sim {

class SimSession {
  public:
    // Dump lines go to `dumps`, flushed one by one so that a player reading them can answer.
    SimSession(const SimOptions& options, std::ostream& dumps);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Carries the command out; what kept it from acting, when something did.
    std::optional<std::string> run(const Command& command);

  private:
    using Result = std::optional<std::string>;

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

    void stepFrames(long frames);
    void loadSheetsOnce();
    // The world point at the centre of a board cell; empty without a board scene.
    std::optional<px::Vec2> cellPoint(Cell cell) const;
    void installRecordingHost();
    std::vector<std::string> takeHostCalls();

    std::optional<uint32_t> seed_;
    std::ostream& dumps_;
    px::Engine engine_;
    std::unique_ptr<PomelixApp> app_;
    RecordingHost* recorder_ = nullptr;  // the engine's host while it is the recording one
    std::vector<std::string> hostCalls_; // calls taken from a host before it was replaced
    Fingers fingers_;
    bool sheetsLoaded_ = false;
};

} // namespace sim
