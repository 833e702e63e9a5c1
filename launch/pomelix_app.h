// The game's start-up handler: the window and design resolution, the start-up settings, the first scene.
#pragma once

#include "platform/app/application.h"

class PomelixApp final : public px::Application {
  public:
    px::SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
    // Runs once per process. False only when no view could be made, so there is nothing to draw on.
    bool start() override;
    // Only the frame loop stops and starts: sound, settings and the scene are left as they are.
    void enterBackground() override;
    void enterForeground() override;
};
