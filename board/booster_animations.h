// The idle animations of booster pictures, shared by the overlays on pieces and the preview icons.
#pragma once

#include "platform/actions/action.h"

// A line booster's endless squeeze across its length.
px::Action* lineBoosterPulse();
// An area booster's endless turn.
px::Action* areaBoosterTurn();
