// One game step, one drawing, and the design-resolution mapping.
#include "platform/app/director.h"

#include <algorithm>

#include "platform/actions/action_manager.h"
#include "platform/app/engine.h"
#include "platform/app/render_view.h"
#include "platform/app/scheduler.h"
#include "platform/core/log.h"
#include "platform/input/event_dispatcher.h"
#include "platform/resources/texture_cache.h"
#include "platform/scene/scene.h"

namespace px {

// Runs the game a step at a time and draws the result only when something has changed. A scene
// request is just noted; the next update makes the switch, delivers finished loads, runs pending
// calls and then advances actions and timers unless paused. drawFrame collects the running scene's
// quads and presents them if they, the input count or the load count differ from the last
// presented frame. getQuietSeconds tells how long stepping can wait. The mapping functions share
// one scale and one centred viewport between the design area and the view's pixels.
Director::Director() = default;

Director::~Director() = default;

void Director::setView(std::unique_ptr<RenderView> view) {
    view_ = std::move(view);
    // A new view has shown nothing yet, so the first frame must be presented even if the quads are
    // unchanged.
    needsRedraw_ = true;
    // Until start-up code sets a design resolution, design units are the view's pixels, so the visible
    // size it reads first is the screen's own (the small-screen check depends on it).
    if (!designSet_ && view_ && view_->frameSize().width > 0 && view_->frameSize().height > 0)
        design_ = view_->frameSize();
}

void Director::setDesignResolution(Size design, FitPolicy policy) {
    // Refuses NaN as well as zero and negative sizes, since getContentScale divides by both sides.
    if (!(design.width > 0 && design.height > 0)) {
        log("Director: design resolution %f x %f is not positive", double(design.width),
            double(design.height));
        return;
    }
    design_ = design;
    designSet_ = true;
    policy_ = policy;
}

Size Director::getVisibleSize() const {
    return design_;
}

Vec2 Director::getVisibleOrigin() const {
    return {0, 0};
}

Size Director::getFrameSize() const {
    return view_ ? view_->frameSize() : design_;
}

float Director::getContentScale() const {
    const Size frame = getFrameSize();
    // The smaller ratio lets the whole design area fit: 960 x 640 in a 1920 x 1080 view gives
    // min(2, 1.6875) = 1.6875.
    return std::min(frame.width / design_.width, frame.height / design_.height);
}

Rect Director::getViewportInPixels() const {
    const Size frame = getFrameSize();
    const float scale = getContentScale();
    const Size shown{design_.width * scale, design_.height * scale};
    // In that case the area shown is 1620 x 1080, with a margin of 150 pixels on the left and
    // right.
    return {{(frame.width - shown.width) / 2, (frame.height - shown.height) / 2}, shown};
}

Vec2 Director::pixelToWorld(Vec2 pixel) const {
    const Rect viewport = getViewportInPixels();
    const float scale = getContentScale();
    // Pixel y grows downwards and world y upwards, so y is measured from the viewport's lower
    // edge.
    return {(pixel.x - viewport.minX()) / scale, (viewport.maxY() - pixel.y) / scale};
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director: the scene is null");
        return;
    }
    // Switching later lets a call-back of the running scene ask for its own replacement while it
    // is still executing.
    next_ = scene;
}

void Director::end() {
    next_.reset();
    if (!running_) return;
    // The local reference keeps the scene alive through onExit and cleanup.
    RefPtr<Scene> leaving = std::move(running_);
    if (leaving->isRunning()) leaving->onExit();
    leaving->cleanup();
}

RefPtr<Scene> Director::switchScene() {
    RefPtr<Scene> leaving = std::move(running_);
    running_ = std::move(next_);
    // The old scene leaves before the new one enters; on the first run there is none.
    if (leaving) {
        leaving->onExit();
        leaving->cleanup();
    }
    running_->onEnter();
    return leaving;
}

void Director::update(float dt) {
    auto& e = engine();
    // Comes before the switch, so actions started in the new scene's onEnter wait for the next
    // frame's update.
    e.actions().beginFrame();
    // Kept until the step is over, so whatever the old scene's call-backs touch this step still exists.
    RefPtr<Scene> leaving = (next_ && next_ != running_) ? switchScene() : nullptr;
    next_.reset();
    // Loads and pending calls are handled even while paused.
    e.textures().deliverCompletedLoads();
    e.scheduler().runPending();
    if (!paused_) {
        e.actions().update(dt);
        e.scheduler().update(dt);
    }
    totalTime_ += dt;
    ++frames_;
    leaving.reset();
    AutoreleasePool::current().drain();
}

void Director::drawFrame() {
    buildDrawList();
    if (!view_) return;
    // Read before presenting, so input that arrives during the present still counts as new next
    // time.
    const uint64_t inputs = engine().events().inputsReceived();
    // A frame after a load is presented too, so that the view can upload the new pictures at once.
    const uint64_t loads = engine().textures().storedCount();
    if (!needsRedraw_ && inputs == inputsAtLastPresent_ && loads == loadsAtLastPresent_ &&
        drawList_.sameQuads(lastPresented_))
        return;
    view_->present(drawList_, *this);
    // A copy, because drawList_ is cleared and refilled on each build.
    lastPresented_ = drawList_;
    inputsAtLastPresent_ = inputs;
    loadsAtLastPresent_ = loads;
    needsRedraw_ = false;
    ++presented_;
}

double Director::getQuietSeconds() const {
    auto& e = engine();
    // 0 asks for a step without waiting: a scene switch is due or a load has yet to be delivered.
    if ((next_ && next_ != running_) || e.textures().pendingLoads() > 0) return 0;
    if (!paused_ && e.actions().hasActionsToStep()) return 0;
    return e.scheduler().secondsUntilDue(!paused_);
}

const DrawList& Director::buildDrawList() {
    drawList_.clear();
    // Set after the clear and before the visit, so it is in place when the nodes add their quads.
    drawList_.setCullRect(Rect{getVisibleOrigin(), getVisibleSize()});
    if (running_) running_->visit(drawList_, Transform{}, 255);
    return drawList_;
}

} // namespace px
