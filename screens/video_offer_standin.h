// Stand-in for the continue-by-video layer until the real one lands: a transparent layer holding the
// bridge's offer object, so the host's video call-back finds an offer while it is on screen.
#pragma once

#include "platform/scene/scene.h"
#include "screens/play_video_layer.h"

class VideoOfferStandin : public px::ColorLayer {
  public:
    static VideoOfferStandin* create() { return px::make<VideoOfferStandin>(); }

    PlayVideoLayer offer;
};
