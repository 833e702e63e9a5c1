// The click every button press starts with.
#pragma once

namespace screens {

inline constexpr const char* kButtonSound = "sound/effect-button.ogg";

void playButtonSound();

} // namespace screens
