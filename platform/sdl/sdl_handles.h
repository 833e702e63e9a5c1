// Owning handles for SDL, SDL_image and SDL_mixer objects.
#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

namespace px {

// Ties each SDL and SDL_mixer pointer type to its own release call, so one stateless deleter
// serves all the unique_ptr aliases below, with the overload chosen by pointer type.
// SDL_DestroyRenderer also frees the renderer's textures, so texture handles must be dropped
// before their renderer.
struct SdlDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(Mix_Music* p) const { Mix_FreeMusic(p); }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
};

using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using MixMusicPtr = std::unique_ptr<Mix_Music, SdlDeleter>;
using MixChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;

} // namespace px
