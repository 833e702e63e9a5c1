// Sends each bridge operation to its host method, converting positions to fractions of the visible size.
#include "host/tarn_ad_sdk.h"

#include "host/host_methods.h"
#include "host/video_watched.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/engine_thread.h"
#include "platform/host/static_methods.h"

namespace {

// Every bridge operation ends here: the table entry's class path, name and descriptor pick the
// host method, and an empty result turns into 0. A caller therefore cannot tell a host without an
// answer from one that answered 0.
int callHost(const HostMethod& method, const std::vector<px::HostArg>& args = {}) {
    return px::host().call(method.classPath, method.name, method.descriptor, args).value_or(0);
}

// Read at every call: the visible size follows the window.
px::Size visibleSize() {
    return px::director().getVisibleSize();
}

} // namespace

void TarnAdSDK::onShowFullScreen() {
    callHost(host_method::fullScreen);
}
void TarnAdSDK::onLoadAds() {
    callHost(host_method::loadAds);
}
int TarnAdSDK::canNativeAd(int place) {
    return callHost(host_method::hasNative, {place});
}

void TarnAdSDK::ShowNativeAd(float a, float b, float c, int place) {
    const px::Size size = visibleSize();
    // With a visible size of 480 x 800, the call (240, 200, 400, 3) goes out as 0.5, 0.25, 0.5 and
    // the whole number 3. The list has to keep the order and types that the method's descriptor
    // names.
    callHost(host_method::showNativeAd, {a / size.width, b / size.height, c / size.height, place});
}

void TarnAdSDK::HideNAtiveAd() {
    callHost(host_method::hideNativeAd);
}
void TarnAdSDK::onShowPauseDlgAd0() {
    callHost(host_method::showPauseDlgAd0);
}
void TarnAdSDK::onShowPauseDlgAd1() {
    callHost(host_method::showPauseDlgAd1);
}
void TarnAdSDK::onShowWinDlgAd0() {
    callHost(host_method::showWinDlgAd0);
}
void TarnAdSDK::onShowWinDlgAd1() {
    callHost(host_method::showWinDlgAd1);
}
void TarnAdSDK::onShowFailDlgAd0() {
    callHost(host_method::showFailDlgAd0);
}
void TarnAdSDK::onShowFailDlgAd1() {
    callHost(host_method::showFailDlgAd1);
}
void TarnAdSDK::SetUmeng(int level, int won) {
    callHost(host_method::setUmengWin, {level, won});
}
int TarnAdSDK::canMoreTui() {
    return callHost(host_method::hasMore);
}
void TarnAdSDK::ShowMore() {
    callHost(host_method::showMoreAd);
}

void TarnAdSDK::ShowIcon(float x, float y, float w, float h) {
    const px::Size size = visibleSize();
    // Across and up have different divisors, so a square icon gets unequal fractions: 96 x 96 on
    // 480 x 800 goes out as 0.2 and 0.12.
    callHost(host_method::showIcon, {x / size.width, y / size.height, w / size.width, h / size.height});
}

void TarnAdSDK::HideIcon() {
    callHost(host_method::hideIconAd);
}
void TarnAdSDK::onRate() {
    callHost(host_method::rate);
}
void TarnAdSDK::onExit() {
    callHost(host_method::exit);
}
int TarnAdSDK::canPlayVideo() {
    return callHost(host_method::hasVideo);
}
void TarnAdSDK::playVideo() {
    // Returns without waiting for the video, and the host's answer is dropped. The reward depends
    // on videoOK alone, which looks up the offer when the report arrives.
    callHost(host_method::playVideo);
}

// A phone's host reports from its own thread, so the scene graph is only touched at the engine's next
// step.
extern "C" void Java_com_quillnest_pomelix_TarnAdSDK_videoOK(void* /*env*/, void* /*cls*/) {
    px::postToEngineThread(reportVideoWatched);
}
