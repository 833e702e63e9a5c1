// The hosts the desktop game runs with: a stand-in for the phone's ad, store and video services, or none.
#pragma once

#include "host/host_table.h"
#include "platform/core/ref.h"

#include <functional>
#include <memory>

// Shows no ads but logs where they would be drawn (as the fractions it receives), logs more games,
// rating and analytics, answers "hasVideo" and "hasMore" with 1, and pretends videos are watched:
// two seconds of engine time after "play_Video" it reports one through the native entry point, on the
// engine thread.
class DesktopHost final : public HostTable {
  public:
    // Ending the application on "on_Exit" is the host's job, and only the launcher knows how.
    // videoWatched hears of each pretend video just before it is reported (the session recorder).
    explicit DesktopHost(std::function<void()> exitApplication, std::function<void()> videoWatched = {});
    ~DesktopHost() override;

  private:
    void playVideo();

    std::function<void()> videoWatched_;
    // Keys the pending video report in the engine's scheduler.
    px::Ref videoTimer_;
};

// `--host none`: a host with none of the methods, like a phone whose host lacks them.
std::unique_ptr<px::StaticMethods> makeNoHost();
