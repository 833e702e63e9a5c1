// Reference-picture comparison for the renderer and screen tests.
#include "support/golden_image.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL_image.h>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_screenshot.h"

namespace golden {

namespace {

// Compares a drawn picture with a stored PNG, channel by channel, and returns an empty string for
// a match or a description of the difference. compareScreenWithFile draws the running scene and
// passes it to compareWithFile, which either rewrites the stored picture or loads it and measures
// two things, the share of clearly different pixels and the mean error. Failures to load or match
// go through keepActual, which saves the drawn picture for a look.
px::SdlSurfacePtr asRgba(SDL_Surface* surface) {
    return px::SdlSurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

// Only the stem of the stored path is used, so pictures of the same name from different folders
// share one .actual.png.
std::string keepActual(SDL_Surface* actual, const std::filesystem::path& stored, const std::string& fault) {
    const auto path = std::filesystem::absolute(stored.stem().string() + ".actual.png");
    IMG_SavePNG(actual, path.c_str());
    return fault + "; the actual picture is " + path.string();
}

} // namespace

std::string compareWithFile(SDL_Surface* actual, const std::filesystem::path& stored) {
    const char* update = std::getenv("POMELIX_UPDATE_GOLDEN");
    // Only the exact value 1 rewrites references; a variable that is set to anything else still
    // compares.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(stored.parent_path());
        if (IMG_SavePNG(actual, stored.c_str()) != 0) return "could not write " + stored.string();
        return {};
    }
    px::SdlSurfacePtr loaded(IMG_Load(stored.c_str()));
    if (!loaded) return keepActual(actual, stored, "no stored picture " + stored.string());
    const auto want = asRgba(loaded.get());
    // Both pictures are brought to the same four-byte layout, so the byte at one offset means the
    // same channel in each.
    const auto got = asRgba(actual);
    // The loop below takes its bounds from one picture and reads both, so unequal sizes have to
    // leave here.
    if (want->w != got->w || want->h != got->h)
        return keepActual(actual, stored,
                          "size " + std::to_string(got->w) + "x" + std::to_string(got->h) + " instead of " +
                              std::to_string(want->w) + "x" + std::to_string(want->h));
    long differing = 0;
    double errorSum = 0;
    for (int y = 0; y < got->h; ++y) {
        // Rows may be padded, so each picture steps by its own pitch and not by width times 4.
        const auto* a = static_cast<const uint8_t*>(got->pixels) + y * got->pitch;
        const auto* b = static_cast<const uint8_t*>(want->pixels) + y * want->pitch;
        for (int x = 0; x < got->w; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) {
                const int d = std::abs(int(a[x * 4 + c]) - int(b[x * 4 + c]));
                worst = std::max(worst, d);
                errorSum += d;
            }
            differing += worst > kChannelSlack;
        }
    }
    const double pixels = double(got->w) * got->h;
    const double share = differing / pixels, mean = errorSum / (pixels * 4);
    // The two limits catch different faults. At 480 x 800 up to 1920 of 384000 pixels may differ
    // clearly, while a picture with every channel off by 2 has no differing pixel but fails on its
    // mean of 2.
    if (share <= kDifferingShare && mean <= kMeanError) return {};
    return keepActual(actual, stored,
                      std::to_string(differing) + " pixels differ (" + std::to_string(share * 100) +
                          " %), mean channel error " + std::to_string(mean));
}

std::string compareScreenWithFile(const std::filesystem::path& stored) {
    px::Director& director = px::director();
    const px::SdlSurfacePtr picture = px::renderToSurface(director.buildDrawList(), director);
    if (!picture) return "the screen could not be drawn";
    return compareWithFile(picture.get(), stored);
}

} // namespace golden
