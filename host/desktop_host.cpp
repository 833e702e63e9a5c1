// The desktop's stand-in host: logs what a phone would show and delivers pretend videos on engine time.
#include "host/desktop_host.h"

#include "host/host_call_text.h"
#include "host/tarn_ad_sdk.h"
#include "platform/app/engine.h"
#include "platform/app/scheduler.h"
#include "platform/core/log.h"

namespace {

// Answers host calls inside the process through handlers that the constructor puts into the
// HostTable. Most calls are just logged; a pretend video starts a timer in the engine's scheduler,
// keyed by videoTimer_. When it fires, the recorder callback hears of the video first and the
// native entry point after it.
constexpr float kVideoSeconds = 2.0f;
constexpr const char* kVideoKey = "desktopVideo";

// The table has checked the arguments against the descriptor before a handler runs.
float floatArg(const std::vector<px::HostArg>& args, size_t n) {
    return std::get<float>(args[n]);
}
int intArg(const std::vector<px::HostArg>& args, size_t n) {
    return std::get<int>(args[n]);
}

} // namespace

DesktopHost::DesktopHost(std::function<void()> exitApplication, std::function<void()> videoWatched)
    : videoWatched_(std::move(videoWatched)) {
    // This loop must come first: set replaces an earlier handler, so the special ones below take
    // over from the plain logging one. Methods without a special handler keep this one, so
    // hasNative answers 0.
    for (const HostMethod& method : host_method::all) {
        set(method, [name = std::string(method.name)](const std::vector<px::HostArg>& args) {
            px::log("host: %s", formatHostCall(name, args).c_str());
            return 0;
        });
    }
    set(host_method::hasVideo, [](const auto&) { return 1; });
    set(host_method::hasMore, [](const auto&) { return 1; });
    set(host_method::showNativeAd, [](const auto& args) {
        // The indexes follow the descriptor (FFFI)V: floats at 0 to 2, the int at 3. std::get
        // throws if the type asked for is not the one held.
        px::log("host: a native ad for place %d would be drawn at x %g, y %g, height %g of the visible area",
                intArg(args, 3), floatArg(args, 0), floatArg(args, 1), floatArg(args, 2));
        return 0;
    });
    set(host_method::showIcon, [](const auto& args) {
        px::log("host: an icon ad would be drawn at x %g, y %g, size %g x %g of the visible area",
                floatArg(args, 0), floatArg(args, 1), floatArg(args, 2), floatArg(args, 3));
        return 0;
    });
    set(host_method::showMoreAd, [](const auto&) {
        px::log("host: the more-games page would open");
        return 0;
    });
    set(host_method::rate, [](const auto&) {
        px::log("host: the rating page would open");
        return 0;
    });
    set(host_method::setUmengWin, [](const auto& args) {
        px::log("host: analytics: level %d %s", intArg(args, 0), intArg(args, 1) ? "won" : "failed");
        return 0;
    });
    set(host_method::exit, [exitApplication = std::move(exitApplication)](const auto&) {
        px::log("host: exit");
        // Calling an empty std::function throws, so without a callback the request is only logged.
        if (exitApplication) exitApplication();
        return 0;
    });
    set(host_method::playVideo, [this](const auto&) {
        playVideo();
        return 0;
    });
}

DesktopHost::~DesktopHost() {
    // The pending callback holds this, so it must not outlive the host. Once the engine is gone,
    // the scheduler is left alone.
    if (px::Engine::exists()) px::scheduler().unschedule(&videoTimer_, kVideoKey);
}

void DesktopHost::playVideo() {
    auto& scheduler = px::scheduler();
    // One video at a time, as on a phone where it covers the screen.
    if (scheduler.isScheduled(&videoTimer_, kVideoKey)) {
        // A second request is dropped, not queued: two calls within the two seconds bring one
        // report.
        px::log("host: a rewarded video is already playing");
        return;
    }
    px::log("host: playing a rewarded video (%g s)", kVideoSeconds);
    scheduler.schedule(
        &videoTimer_, kVideoKey,
        [this](float) {
            // The timer is removed before the reports, so a video requested from within one of
            // them is not turned away as already playing.
            px::scheduler().unschedule(&videoTimer_, kVideoKey);
            px::log("host: rewarded video watched");
            if (videoWatched_) videoWatched_();
            Java_com_quillnest_pomelix_TarnAdSDK_videoOK(nullptr, nullptr);
        },
        kVideoSeconds, false);
}

// A table without handlers is enough: call then gives nullopt, which a caller can tell from an
// answer of 0.
std::unique_ptr<px::StaticMethods> makeNoHost() {
    return std::make_unique<HostTable>();
}
