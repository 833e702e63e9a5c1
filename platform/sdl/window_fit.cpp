// The window-size fit used when the desktop window opens.
#include "platform/sdl/window_fit.h"

#include <algorithm>
#include <cmath>

namespace px {

Size fitWindowInside(Size wanted, Size usable) {
    if (usable.width <= 0 || usable.height <= 0 || wanted.width <= 0 || wanted.height <= 0) return wanted;
    if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
    const float scale = std::min(usable.width / wanted.width, usable.height / wanted.height);
    // Floor, so rounding never pushes an edge past the usable area; never below one point.
    return {std::max(1.0f, std::floor(wanted.width * scale)),
            std::max(1.0f, std::floor(wanted.height * scale))};
}

} // namespace px
