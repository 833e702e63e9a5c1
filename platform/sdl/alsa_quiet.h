// The ALSA library's own error lines, kept off standard error.
#pragma once

namespace px {

// Before SDL probes its audio drivers: on a machine without a sound card the ALSA library would print
// its configuration errors; the sound player's one log line says what matters.
void quietAlsaErrors();

} // namespace px
