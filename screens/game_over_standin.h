// Stand-in for the game-over dialog until the real one lands: a transparent layer that records its ad mode.
#pragma once

#include "platform/scene/scene.h"

class GameOver : public px::ColorLayer {
  public:
    static GameOver* create(int adMode) { return px::make<GameOver>(adMode); }
    using px::ColorLayer::init;
    bool init(int wantedAdMode);

    int adMode = 0;
};
