// The idle animations of booster pictures, shared by the overlays on pieces and the preview icons.
#pragma once

#include "board/booster_kinds.h"
#include "platform/actions/action.h"

// The endless animation of that idle look (a line booster's squeeze across its length, an area
// booster's turn); none for a still one.
px::Action* boosterIdle(BoosterIdle idle);
