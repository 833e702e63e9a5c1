// The window-size fit used when the desktop window opens.
#include "platform/sdl/window_fit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace px {

namespace {

// How much of the floored fit an exact-ratio size may give up.
constexpr float kExactRatioShare = 0.95f;

} // namespace

Size fitWindowInside(Size wanted, Size usable) {
    if (usable.width <= 0 || usable.height <= 0 || wanted.width <= 0 || wanted.height <= 0) return wanted;
    if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
    const float scale = std::min(usable.width / wanted.width, usable.height / wanted.height);
    // Floor, so rounding never pushes an edge past the usable area; never below one point.
    const Size floored{std::max(1.0f, std::floor(wanted.width * scale)),
                       std::max(1.0f, std::floor(wanted.height * scale))};
    // The game fits its layout to the frame's aspect ratio, so a shrunk window keeps it exactly where a
    // multiple of the reduced ratio comes close: 960 x 1600 stays 3:5 and lays out as 960 x 1600 does.
    // Whole sides of at least 1, so that the reduced ratio never has a zero side.
    const long w = std::max(1L, std::lround(wanted.width)), h = std::max(1L, std::lround(wanted.height));
    const long divisor = std::gcd(w, h);
    const long a = w / divisor, b = h / divisor;
    const long k = std::min(long(usable.width) / a, long(usable.height) / b);
    if (k > 0 && float(k * a) >= floored.width * kExactRatioShare) return {float(k * a), float(k * b)};
    return floored;
}

} // namespace px
