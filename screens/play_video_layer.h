// PlayVideoLayer: the continue-by-video offer, a 10-second countdown that a watched video turns into more
// play.
#pragma once

#include "platform/input/event_listener.h"
#include "platform/scene/scene.h"
#include "platform/widgets/progress_bar.h"

class PlayVideoLayer : public px::ColorLayer {
  public:
    // The offer on screen, or none: set at creation, cleared when the offer leaves the scene. The host's
    // video report reaches the offer only through it.
    static PlayVideoLayer* instance;

    static PlayVideoLayer* create() { return px::make<PlayVideoLayer>(); }
    ~PlayVideoLayer() override;

    // Fails, logged, when "videoNode.csb" cannot be read.
    bool init() override;
    // The slide-in from the right.
    void onEnter() override;
    void onExit() override;

    void playVideo(px::Ref* sender);
    // The close button, and the end of the countdown.
    void close(px::Ref* sender);
    // The host reported a watched video: the reward, and the offer closes.
    void playOk();

    px::ProgressBar* countdownBar = nullptr; // non-owning: inside the node file's tree
    px::RefPtr<px::TouchListener> touchListener;

  private:
    void startCountdown(px::Node* root);
    // Closes the offer, telling the board whether play goes on (1) or the level is lost (0).
    void finish(int ok);
};
