// Endless animations of booster pictures.
#include "board/booster_animations.h"

#include "platform/actions/composite_actions.h"
#include "platform/actions/interval_actions.h"

// Builds a fresh endless action for an idle look; a still look gives nullptr, which callers test
// for before running it.
px::Action* boosterIdle(BoosterIdle idle) {
    switch (idle) {
    case BoosterIdle::Pulse:
        // Only x swings, between 0.6 and 1.0; y is 0.8 in both steps.
        return px::RepeatForever::create(px::Sequence::create(
            {px::ScaleTo::create(0.7f, 0.6f, 0.8f), px::ScaleTo::create(0.7f, 1.0f, 0.8f)}));
    case BoosterIdle::Turn:
        return px::RepeatForever::create(px::RotateBy::create(1.5f, 360));
    case BoosterIdle::Still:
        break;
    }
    return nullptr;
}
