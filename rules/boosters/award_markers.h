// The booster-award markers that lengthy links put on some of their pieces.
#pragma once

class GameScene;

// Marker tags: what the marked piece sends off when it clears.
inline constexpr int kLineAwardTag = 1; // a row or a column booster
inline constexpr int kAreaAwardTag = 2; // an area or a same-colour booster

// Replaces the markers by those of the current link: line awards on its 7th, 14th, 19th, ... piece,
// area-or-colour awards on its 10th, 17th, 21st, ...
void placeAwardMarkers(GameScene& scene);
