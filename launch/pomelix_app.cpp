// Start-up in the order the host and the saved data rely on.
#include "launch/pomelix_app.h"

#include "host/tarn_ad_sdk.h"
#include "launch/content_set.h"
#include "launch/design_size.h"
#include "launch/load_scene.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/backend.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/render_view.h"
#include "platform/core/log.h"

// Starts the game in a fixed order: host call and start-up mark, view, settings, design
// resolution, content set, first scene. The view must exist before its frame size is read, and the
// design resolution must be set before the loading scene is built, because that scene lays itself
// out from the visible size. Going to the background only stops the director's animation, and
// coming back starts it again.
bool PomelixApp::start() {
    TarnAdSDK::onShowFullScreen();
    saved::markJinDuTiao();

    px::Director& director = px::director();
    if (!director.getView()) director.setView(px::engine().backend().createView("Pomelix"));
    if (!director.getView()) return false;
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0f / 60);

    const px::Size frame = director.getView()->frameSize();
    // Read before the design resolution is set below, so the small-screen record rests on the size
    // found at start.
    const px::Size visible = director.getVisibleSize();
    px::log("width:%f  height:%f", visible.width, visible.height);
    saved::recordScreenScale(visible.width, visible.height);

    director.setDesignResolution(launch::fitDesignToFrame(frame), px::FitPolicy::ShowAll);
    launch::useContentSetForFrame();
    director.setProjection2D();
    director.runWithScene(LoadScene::createScene(LoadScene::kLaunchMode));
    return true;
}

void PomelixApp::enterBackground() {
    px::director().stopAnimation();
}

void PomelixApp::enterForeground() {
    px::director().startAnimation();
}
