// Numbered picture names and frame animations of the board effects.
#include "board/numbered_frames.h"

#include <cstdio>

// Builds numbered picture names and joins a run of them into one animation action.
std::string numberedName(const char* format, int n) {
    // Room for 63 characters; snprintf cuts off a longer name.
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

px::Animate* numberedFrames(const char* format, int first, int last, float secondsPerFrame) {
    px::Animation* animation = px::Animation::create();
    // Both ends are included, so 3 to 8 adds six frames.
    for (int n = first; n <= last; ++n)
        animation->addSpriteFrameWithName(numberedName(format, n));
    animation->setDelayPerUnit(secondsPerFrame);
    animation->setRestoreOriginalFrame(true);
    return px::Animate::create(animation);
}
