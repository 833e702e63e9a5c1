// The director: design resolution and visible size, the running scene, pause, and what one game step and
// one drawing do (the frame loop in frame_loop.h decides when).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/render/draw_list.h"

namespace px {

class RenderView;
class Scene;

enum class FitPolicy {
    ShowAll, // the whole design area is visible, aspect kept; borders where the frame's aspect differs
};

class Director {
  public:
    Director();
    ~Director();

    // The view is made by the start-up code (or handed over by the host) through the engine's backend.
    // Before a design resolution is set, the design size is the view's frame size.
    RenderView* getView() const { return view_.get(); }
    void setView(std::unique_ptr<RenderView> view);

    void setDesignResolution(Size design, FitPolicy policy);
    Size getDesignResolution() const { return design_; }
    // The design-space size and origin of what the frame shows.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getFrameSize() const;
    // Pixels per design unit and the pixel rectangle the design area covers (y down, from the top-left).
    float getContentScale() const;
    Rect getViewportInPixels() const;
    // A window point in pixels (y down) to world design coordinates (y up).
    Vec2 pixelToWorld(Vec2 pixel) const;

    void setAnimationInterval(float seconds) { interval_ = seconds; }
    float getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    // The only projection the engine has; kept so start-up code states what it relies on.
    void setProjection2D() {}

    // The replaced scene leaves at the start of the next frame and is freed at its end.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // The scene that replaces the running one at the next step, if any.
    Scene* getNextScene() const { return next_.get(); }
    // Leaves the running scene (exit and cleanup) and lets it go; the engine calls it when it shuts down.
    void end();

    // Paused: actions and scheduled call-backs stand still; drawing and input go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Stopped: the loop draws nothing and steps nothing (the application is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // One game step: pending scene change, loaded textures, performOnNextUpdate work, then (unless
    // paused) actions and scheduled call-backs; last the replaced scene and the autorelease pool are let
    // go. Actions run during a step are first stepped in the next one. The frame loop calls it with its
    // fixed step; nothing else should.
    void update(float dt);
    // Builds the running scene's draw list and presents it on the view, once per display frame; a list
    // equal to the one last presented is not drawn again unless a redraw was asked for.
    void drawFrame();
    // The next frame is presented even if its picture is unchanged: the view is new or came back from the
    // background, or the window lost its contents. Input does the same by itself.
    void setNeedsRedraw() { needsRedraw_ = true; }
    uint64_t getPresentedFrames() const { return presented_; }
    // Game seconds in which nothing can change by itself: no action to step, no call-back, load or scene
    // change due. 0 when something moves now; infinity when only input can change anything.
    double getQuietSeconds() const;
    // Virtual seconds stepped so far (paused steps included) and steps done.
    double getTotalTime() const { return totalTime_; }
    uint64_t getFrameCount() const { return frames_; }
    const DrawList& getDrawList() const { return drawList_; }
    // Rebuilds the draw list of the running scene now (for screenshots between frames).
    const DrawList& buildDrawList();

  private:
    RefPtr<Scene> switchScene();

    std::unique_ptr<RenderView> view_;
    Size design_ = kPortraitSize;
    bool designSet_ = false;
    FitPolicy policy_ = FitPolicy::ShowAll;
    float interval_ = 1.0f / 60;
    bool displayStats_ = false;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    bool paused_ = false;
    bool animating_ = true;
    double totalTime_ = 0;
    uint64_t frames_ = 0;
    DrawList drawList_;
    DrawList lastPresented_;
    bool needsRedraw_ = true;
    uint64_t inputsAtLastPresent_ = 0;
    uint64_t loadsAtLastPresent_ = 0;
    uint64_t presented_ = 0;
};

} // namespace px
