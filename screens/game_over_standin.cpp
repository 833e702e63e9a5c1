// Stand-in for the game-over dialog until the real one lands.
#include "screens/game_over_standin.h"

bool GameOver::init(int wantedAdMode) {
    adMode = wantedAdMode;
    return px::ColorLayer::init();
}
