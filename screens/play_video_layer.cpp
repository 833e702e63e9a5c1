// Stand-in for the continue-by-video offer: counts rewards and closes like the real offer will.
#include "screens/play_video_layer.h"

PlayVideoLayer* PlayVideoLayer::instance = nullptr;

PlayVideoLayer::PlayVideoLayer() {
    instance = this;
}

PlayVideoLayer::~PlayVideoLayer() {
    if (instance == this) instance = nullptr;
}

void PlayVideoLayer::playOk() {
    ++playOkCount_;
    if (instance == this) instance = nullptr;
}
