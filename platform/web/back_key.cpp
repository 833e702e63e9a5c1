// The page's back (the browser's back button) as the back key, through SDL's queue like a real key.
#include <initializer_list>

#include <SDL.h>
#include <emscripten.h>

#include "platform/web/frame_pacing.h"

extern "C" EMSCRIPTEN_KEEPALIVE void pomelix_web_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_AC_BACK;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&event);
    }
    px::web::wakeFrames();
}
