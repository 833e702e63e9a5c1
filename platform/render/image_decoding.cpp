// Picture decoding with SDL2_image into RGBA8; needs no video device.
#include "platform/render/image_decoding.h"

#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace px {

std::optional<DecodedImage> decodeImage(const uint8_t* bytes, size_t size) {
    if (size > size_t(INT_MAX)) return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes, int(size)), 1);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    DecodedImage out{rgba->w, rgba->h, std::vector<uint8_t>(size_t(rgba->w) * size_t(rgba->h) * 4)};
    const size_t row = size_t(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixels.data() + size_t(y) * row,
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    SDL_FreeSurface(rgba);
    return out;
}

} // namespace px
