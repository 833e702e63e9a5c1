// The click every button press starts with.
#include "screens/button_sound.h"

#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"

namespace screens {

void playButtonSound() {
    px::sound().playEffect(kButtonSound);
}

} // namespace screens
