// The short rocking of a screen title.
#include "screens/title_wobble.h"

#include "platform/actions/composite_actions.h"
#include "platform/actions/interval_actions.h"

namespace screens {

namespace {
// Rocks a title with a tagged sequence of rotations, so that a repeated call stops its own earlier
// run and leaves the title's other actions alone.
constexpr int kWobbleTag = 0x7ab1;
constexpr float kSwingSeconds = 0.21f;
constexpr float kSettleSeconds = 0.12f;
} // namespace

void runTitleWobble(px::Node* title) {
    if (!title) return;
    title->stopActionByTag(kWobbleTag);
    // The angles are absolute, so a wobble cut off halfway leaves no lasting tilt: the next one
    // still ends at 0.
    px::Action* wobble = px::Sequence::create({
        px::RotateTo::create(kSwingSeconds, -1.3f),
        px::RotateTo::create(kSwingSeconds, 1.0f),
        px::RotateTo::create(kSwingSeconds, -1.0f),
        px::RotateTo::create(kSwingSeconds, 0.8f),
        px::RotateTo::create(kSwingSeconds, -0.5f),
        px::RotateTo::create(kSettleSeconds, 0.0f),
    });
    wobble->setTag(kWobbleTag);
    title->runAction(wobble);
}

} // namespace screens
