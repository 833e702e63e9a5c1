// Choosing the content set at start-up by the frame's size: the design size and every position stay, only
// the pixels per design unit change.
#pragma once

#include "platform/core/geometry.h"
#include "platform/resources/picture_set.h"

namespace launch {

// Above this many frame pixels per design unit the base pictures would look soft, so the set drawn at twice
// the pixels is used. Below kReduceBelow pixels per unit, the base pictures are shrunk on loading to the
// frame's pixels per unit with an area filter, so that small screens never sample them coarsely.
inline constexpr float kLargeSetAbove = 1.25f;
inline constexpr float kReduceBelow = 0.75f;
inline constexpr const char* kLargeSetFolder = "2x";

// The set for a frame shown at `pixelsPerUnit` frame pixels per design unit (the show-all fit's scale).
px::PictureSet chooseContentSet(float pixelsPerUnit);
// Chooses the set for the director's frame and design size and hands it to the texture cache.
void useContentSetForFrame();

} // namespace launch
