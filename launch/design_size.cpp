// Adapting the 480 x 800 design size to the frame.
#include "launch/design_size.h"

namespace launch {

px::Size fitDesignToFrame(px::Size frame) {
    const float byHeight = frame.height / kDesignSize.height;
    const float byWidth = frame.width / kDesignSize.width;
    // A frame without area cannot be fitted; keep the design size rather than divide by zero.
    if (byHeight <= 0 || byWidth <= 0) return kDesignSize;
    if (byHeight <= byWidth) return {frame.width / byHeight, kDesignSize.height};
    return {kDesignSize.width, frame.height / byWidth};
}

} // namespace launch
