// Where a frame's picture can differ from the last one: the areas covered by the quads that changed.
#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/draw_list.h"

namespace px {

// A pixel lies outside every returned area only if the quads covering it, in order, are the same in both
// lists, so its colour is the same. World rectangles, at most kMaxChangedAreas, none overlapping another;
// empty when the lists are the same.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after);
constexpr size_t kMaxChangedAreas = 6;

} // namespace px
