// The design resolution fitted to the screen's aspect ratio, one design dimension kept.
#pragma once

#include "board/board_geometry.h"

namespace launch {

// A frame relatively wider than 480:800 keeps the height 800, a taller one keeps the width 480; the result
// has the frame's aspect ratio, so the show-all fit covers the screen without borders.
px::Size fitDesignToFrame(px::Size frame);

} // namespace launch
