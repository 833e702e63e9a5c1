// Golden-picture comparison for the renderer tests.
#include "golden_image.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL_image.h>

#include "platform/sdl/sdl_handles.h"

namespace golden {

namespace {

std::filesystem::path goldenPath(const std::string& name) {
    return std::filesystem::path(POMELIX_GOLDEN_DIR) / (name + ".png");
}

// This format keeps the bytes in the order red, green, blue, alpha on any machine, so the
// comparison can walk plain bytes. The converted copy belongs to the returned pointer and the
// source stays with the caller.
px::SdlSurfacePtr asRgba(SDL_Surface* surface) {
    return px::SdlSurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

std::string keepActual(SDL_Surface* actual, const std::string& name, const std::string& fault) {
    // The path is made absolute so that the message still leads to the picture from another
    // working directory.
    const auto path = std::filesystem::absolute(name + ".actual.png");
    IMG_SavePNG(actual, path.c_str());
    return fault + "; the actual picture is " + path.string();
}

} // namespace

std::string compare(SDL_Surface* actual, const std::string& name) {
    const auto stored = goldenPath(name);
    const char* update = std::getenv("POMELIX_UPDATE_GOLDEN");
    // Only the exact value "1" counts. The stored picture is then replaced and the empty result
    // lets the test pass without comparing.
    if (update && std::string(update) == "1") {
        IMG_SavePNG(actual, stored.c_str());
        return {};
    }
    px::SdlSurfacePtr loaded(IMG_Load(stored.c_str()));
    if (!loaded) return keepActual(actual, name, "no stored picture " + stored.string());
    const auto want = asRgba(loaded.get());
    const auto got = asRgba(actual);
    // The loops below use one picture's width and height to index both, so unequal sizes have to
    // be turned away first.
    if (want->w != got->w || want->h != got->h)
        return keepActual(actual, name,
                          "size " + std::to_string(got->w) + "x" + std::to_string(got->h) + " instead of " +
                              std::to_string(want->w) + "x" + std::to_string(want->h));
    long differing = 0;
    double errorSum = 0;
    for (int y = 0; y < got->h; ++y) {
        // Rows are stepped by each surface's own pitch, which may be larger than four bytes times
        // the width.
        const auto* a = static_cast<const uint8_t*>(got->pixels) + y * got->pitch;
        const auto* b = static_cast<const uint8_t*>(want->pixels) + y * want->pitch;
        for (int x = 0; x < got->w; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) {
                const int d = std::abs(int(a[x * 4 + c]) - int(b[x * 4 + c]));
                // A pixel counts once, by its worst channel, while every channel adds to the error
                // sum. Channels off by 10, 30, 0 and 0 make one differing pixel and add 40.
                worst = std::max(worst, d);
                errorSum += d;
            }
            differing += worst > kChannelSlack;
        }
    }
    const double pixels = double(got->w) * got->h;
    const double share = differing / pixels, mean = errorSum / (pixels * 4);
    // Both limits are needed. At 480 x 800 up to 1920 of the 384000 pixels may differ, yet a shift
    // of 2 in every channel marks no pixel and still fails with a mean of 2.
    if (share <= kDifferingShare && mean <= kMeanError) return {};
    return keepActual(actual, name,
                      std::to_string(differing) + " pixels differ (" + std::to_string(share * 100) +
                          " %), mean channel error " + std::to_string(mean));
}

} // namespace golden
