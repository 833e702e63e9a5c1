// Stand-in for the win dialog until the real one lands.
#include "screens/win_layer_standin.h"

bool WinLayer::init(int wantedAdMode) {
    adMode = wantedAdMode;
    return px::ColorLayer::init();
}
