// A silent error handler for the ALSA library, which SDL loads as its audio driver on Linux.
#include "platform/sdl/alsa_quiet.h"

#ifdef POMELIX_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace px {

#ifdef POMELIX_HAVE_ALSA
namespace {
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
} // namespace
#endif

void quietAlsaErrors() {
#ifdef POMELIX_HAVE_ALSA
    snd_lib_error_set_handler(&ignoreAlsaError);
#endif
}

} // namespace px
