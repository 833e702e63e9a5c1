// Stand-in for the win dialog until the real one lands: a transparent layer that records its ad mode.
#pragma once

#include "platform/scene/scene.h"

class WinLayer : public px::ColorLayer {
  public:
    static WinLayer* create(int adMode) { return px::make<WinLayer>(adMode); }
    using px::ColorLayer::init;
    bool init(int wantedAdMode);

    int adMode = 0;
};
